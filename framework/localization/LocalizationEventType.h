#pragma once

// Events of the localization: the text language changed.
enum class LocalizationEventType { ChangeLanguage = 0 };
