#pragma once

#include "framework/util/GFUtil.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace GF {

// The local store's cipher: AES-256 in ECB mode with PKCS7 padding, and Base64 for the text
// in the files. The 32-character key is a setting in the shipped content (KeyFile), read once
// when first needed; it is never written to the log or into an error message.
class GFUtil::Crypto {
public:
    // Relative to the content folder.
    static constexpr std::string_view KeyFile = "Assets/GameMain/Configs/LocalStore.key";

    // Cipher bytes of plain; throws LocalStorageError when the key setting is unusable.
    static std::string Encrypt(std::string_view plain);
    // Plain bytes; nullopt for a wrong length or bad padding (not made with our key).
    // Throws LocalStorageError when the key setting is unusable.
    static std::optional<std::string> Decrypt(std::string_view cipher);

    static std::string ToBase64(std::string_view bytes);
    // Strict: the standard alphabet with "=" padding, surrounding white space ignored;
    // nullopt for anything else.
    static std::optional<std::string> FromBase64(std::string_view text);

    // What is wrong with the text of the key setting (nullopt when it reads, missing when
    // nullopt): "is missing", "is not 32 characters"... Never quotes the key.
    static std::optional<std::string> KeySettingFault(const std::optional<std::string>& text);

private:
    using Key = std::array<unsigned char, 32>;
    // Read on first use, again only when the content folder changes (a new engine in tests).
    static const Key& LoadedKey();

    static inline std::optional<Key> m_Key;
    static inline std::filesystem::path s_keyRoot;
};

}  // namespace GF
