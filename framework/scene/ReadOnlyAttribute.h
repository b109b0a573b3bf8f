#pragma once

// Marks a field as read-only for a scene editor; it has no effect at run time.
struct ReadOnlyAttribute {};
