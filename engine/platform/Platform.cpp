/*
 * Builds the services from one settings value and tracks the current instance through a plain
 * global pointer that owns nothing. Construction does not make an instance current; setCurrent
 * does. Preferences and analytics files are resolved against the data folder, while content reads
 * check the requested path and then the content root before touching the disk.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/Log.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/TextFile.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

Platform* g_current = nullptr;

// Empty has to stay empty: joining it would yield the folder itself, and openPrefs would no longer
// choose the memory store.
fs::path insideDataFolder(const fs::path& dataFolder, const fs::path& file) {
    return file.empty() ? fs::path() : dataFolder / file;  // an absolute file replaces the folder
}

std::unique_ptr<Prefs> openPrefs(const PlatformSettings& settings) {
    const fs::path file = insideDataFolder(settings.dataFolder, settings.prefsFile);
    return file.empty() ? Prefs::inMemory() : Prefs::open(file);
}

// Compares whole components, so "a/../b" is refused but "a..b/c" passes. A root name is tested
// apart from a root directory because a Windows path such as "C:x" has only the former.
bool isSafeContentPath(const fs::path& path) {
    if (path.empty() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

}  // namespace

Platform::Platform(PlatformSettings settings)
    : m_settings(std::move(settings)),
      m_prefs(openPrefs(m_settings)),
      m_clock(std::make_unique<SystemClock>()),
      m_random(m_settings.seed),
      m_analytics(insideDataFolder(m_settings.dataFolder, m_settings.analyticsFile)) {
    if (!m_settings.language.empty()) {
        m_device.setSystemLanguage(m_settings.language);
    }
}

Platform::~Platform() {
    // Another instance may have become current meanwhile, and its pointer must survive this
    // destructor.
    if (g_current == this) {
        g_current = nullptr;
    }
}

Platform& Platform::current() {
    if (g_current == nullptr) {
        throw std::logic_error("no Platform is current");
    }
    return *g_current;
}

bool Platform::hasCurrent() { return g_current != nullptr; }

void Platform::setCurrent(Platform* platform) { g_current = platform; }

Platform* Platform::currentOrNull() { return g_current; }

Prefs& Platform::prefs() { return *m_prefs; }

WallClock& Platform::clock() { return *m_clock; }

// The old clock is destroyed here, so references obtained earlier from clock() must not be used
// afterwards.
void Platform::setClock(std::unique_ptr<WallClock> clock) {
    m_clock = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

Random& Platform::random() { return m_random; }

AnalyticsSink& Platform::analytics() { return m_analytics; }

Device& Platform::device() { return m_device; }

const PlatformSettings& Platform::settings() const { return m_settings; }

const fs::path& Platform::contentRoot() const { return m_settings.contentRoot; }

const fs::path& Platform::dataFolder() const { return m_settings.dataFolder; }

std::optional<std::string> Platform::readContentText(std::string_view relativePath) const {
    const fs::path relative{std::string(relativePath)};
    // Must come before the join below, where an absolute path would replace contentRoot.
    if (!isSafeContentPath(relative)) {
        Log::error(fmt::format("Content: refused path \"{}\" (must be relative, without \"..\")", relativePath));
        return std::nullopt;
    }
    // With an empty root the join would give a path relative to the working directory.
    if (m_settings.contentRoot.empty()) {
        Log::error(fmt::format("Content: no content folder set; cannot read \"{}\"", relativePath));
        return std::nullopt;
    }
    const fs::path file = m_settings.contentRoot / relative;
    std::optional<std::string> text = TextFile::read(file);
    if (!text) Log::error(fmt::format("Content: cannot read \"{}\"", file.string()));
    return text;
}

}  // namespace engine
