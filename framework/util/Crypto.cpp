/*
 * Turns text into cipher bytes and back, and bytes into Base64 and back. Encrypt and Decrypt get
 * the key from LoadedKey, which checks and caches the setting, and pass it to run, the one place
 * that drives the OpenSSL cipher. Data that cannot be decoded comes back as nullopt, while an
 * unusable key or a failing cipher call throws LocalStorageError. Data already stored depends on
 * the cipher, mode, padding and key, so a change to one of them makes it unreadable.
 */
#include "framework/util/Crypto.h"

#include "engine/platform/Platform.h"
#include "framework/util/LocalStorageError.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace GF {

namespace {

// Lets the context be freed on each way out of run, the throwing ones included.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

constexpr std::size_t kBlock = 16;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Returns a view into s, so the caller's text must outlive it; text of blanks only gives an empty
// view.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool isBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// nullopt when decryption meets bad padding.
std::optional<std::string> run(bool encrypt, const unsigned char* key, std::string_view input)
{
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw LocalStorageError("local store: no cipher context");
    // The last argument is null because ECB takes no initialisation vector. Padding is left at
    // OpenSSL's default, which is on.
    const int ok = encrypt ? EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key, nullptr)
                           : EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key, nullptr);
    if (ok != 1) throw LocalStorageError("local store: cipher set-up failed");
    // Padding adds 1 to 16 bytes: 20 bytes become 32 and 32 become 48, so one extra block is
    // enough room.
    std::vector<unsigned char> out(input.size() + kBlock);
    int written = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(input.data());
    const int inLength = static_cast<int>(input.size());
    const int updated = encrypt ? EVP_EncryptUpdate(ctx.get(), out.data(), &written, in, inLength)
                                : EVP_DecryptUpdate(ctx.get(), out.data(), &written, in, inLength);
    if (updated != 1) throw LocalStorageError("local store: cipher failed");
    int tail = 0;
    // Writes behind what the update step produced. When 32 cipher bytes are decrypted, the update
    // gives 16 and holds back the last block; with 12 bytes of padding this step adds 4, 20 in
    // all.
    const int finished = encrypt ? EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &tail)
                                 : EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &tail);
    if (finished != 1) {
        if (!encrypt) return std::nullopt;
        throw LocalStorageError("local store: cipher failed");
    }
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(written + tail));
}

}  // namespace

// Each returned phrase completes the sentence that LoadedKey puts into its exception.
std::optional<std::string> GFUtil::Crypto::KeySettingFault(const std::optional<std::string>& text)
{
    if (!text) return "is missing";
    // A line break at the end is an editor's, not part of the key.
    const std::string_view setting = trimmed(*text);
    // 32 characters plus "\r\n" are 34 in the file and pass after trimming; a three-byte byte
    // order mark in front makes 35 and fails.
    if (setting.size() != Key{}.size()) return "is not 32 characters";
    for (const char c : setting)
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7e)
            return "must be printable ASCII";
    return std::nullopt;
}

const GFUtil::Crypto::Key& GFUtil::Crypto::LoadedKey()
{
    const engine::Platform& platform = engine::Platform::current();
    // The returned reference points at the cached key, whose content changes when a later call
    // loads from another content folder.
    if (m_Key && s_keyRoot == platform.contentRoot()) return *m_Key;
    const std::optional<std::string> text = platform.readContentText(KeyFile);
    // Thrown before the cache is touched, so the next call reads the setting again. Past this
    // check text is known to hold a value.
    if (const std::optional<std::string> fault = KeySettingFault(text))
        throw LocalStorageError("local store: the key setting " + std::string(KeyFile) + " " + *fault);
    const std::string_view setting = trimmed(*text);
    Key key{};
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<unsigned char>(setting[i]);
    m_Key = key;
    s_keyRoot = platform.contentRoot();
    return *m_Key;
}

// The dereference holds because run returns nullopt only when decrypting.
std::string GFUtil::Crypto::Encrypt(std::string_view plain) { return *run(true, LoadedKey().data(), plain); }

std::optional<std::string> GFUtil::Crypto::Decrypt(std::string_view cipher)
{
    // Loaded before the length check, so an unusable key throws even for an empty cipher.
    const Key& key = LoadedKey();
    // Padded output is at least one block and a whole number of blocks: 0 or 24 bytes cannot come
    // from Encrypt.
    if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
    return run(false, key.data(), cipher);
}

std::string GFUtil::Crypto::ToBase64(std::string_view bytes)
{
    // Four characters for each three bytes begun: 5 bytes give 4 * (7 / 3) = 8. EVP_EncodeBlock
    // also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> GFUtil::Crypto::FromBase64(std::string_view text)
{
    const std::string_view body = trimmed(text);
    // An empty body passes this and decodes to an empty string.
    if (body.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < body.size() && body[body.size() - 1 - padding] == '=') ++padding;
    // Checked here because EVP_DecodeBlock itself tolerates some surrounding white space. An "="
    // before the counted padding fails too, so "====" is refused.
    for (std::size_t i = 0; i + padding < body.size(); ++i)
        if (!isBase64Char(body[i])) return std::nullopt;
    std::string out(3 * (body.size() / 4), '\0');
    // EVP_DecodeBlock counts the padding as zero bytes; they are cut off below.
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(body.data()), static_cast<int>(body.size()));
    if (n < 0) return std::nullopt;
    // "QUI=" decodes to 3 bytes with 1 padding character, which leaves the 2 bytes "AB".
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

}  // namespace GF
