#pragma once

// The languages the client tells apart, numbered as the device reports them; every other
// system language reads as English.
enum class SystemLanguage { Chinese = 6, English = 10, ChineseSimplified = 40, ChineseTraditional = 41 };
