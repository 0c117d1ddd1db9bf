// The engine's crypto room: AES-256-ECB with PKCS#7 padding and Base64, on fixed inputs, and
// the refusals that the record store turns into its "damaged or another key" errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Aes256Ecb.h"
#include "platform/crypto/Base64.h"

namespace {

std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

// The key and block of the AES-256 example in FIPS-197 (appendix C.3).
std::string FipsKey() {
    std::string key;
    for (int i = 0; i < 32; ++i) key += static_cast<char>(i);
    return key;
}
const std::string kFipsPlain = Bytes({0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff});
constexpr std::string_view kFipsCipher = "8ea2b7ca516745bfeafc49904b496089";
// AES-256 of a whole block of padding (sixteen 0x10) under the same key.
constexpr std::string_view kPaddingBlock = "9f3b7504926f8bd36e3118e903a4cd4a";

TEST(Aes256Ecb, KnownAnswersWithPaddingBlocks) {
    const std::string key = FipsKey();
    const auto block = ql::Aes256Ecb::Encrypt(kFipsPlain, key);
    ASSERT_TRUE(block);
    EXPECT_EQ(Hex(*block), std::string(kFipsCipher) + std::string(kPaddingBlock));  // a whole block gains a block of padding
    EXPECT_EQ(ql::Aes256Ecb::Decrypt(*block, key), kFipsPlain);

    const auto empty = ql::Aes256Ecb::Encrypt("", key);
    ASSERT_TRUE(empty);
    EXPECT_EQ(Hex(*empty), kPaddingBlock);
    EXPECT_EQ(ql::Aes256Ecb::Decrypt(*empty, key), "");

    // ECB: equal blocks give equal cipher blocks, and each part pads to the next whole block.
    const std::string twice = kFipsPlain + kFipsPlain + "tail";
    const auto longer = ql::Aes256Ecb::Encrypt(twice, key);
    ASSERT_TRUE(longer);
    ASSERT_EQ(longer->size(), 48u);
    EXPECT_EQ(Hex(longer->substr(0, 16)), kFipsCipher);
    EXPECT_EQ(Hex(longer->substr(16, 16)), kFipsCipher);
    EXPECT_EQ(ql::Aes256Ecb::Decrypt(*longer, key), twice);
}

TEST(Aes256Ecb, RefusesBadKeysCutBlocksAndBadPadding) {
    const std::string key = FipsKey();
    const std::string cipher = *ql::Aes256Ecb::Encrypt("a record's text", key);
    std::string otherKey = key;
    otherKey[0] ^= 1;
    struct Case {
        const char* name;
        std::string cipher;
        std::string key;
    };
    const Case cases[] = {
        {"short key", cipher, key.substr(0, 31)},
        {"long key", cipher, key + "x"},
        {"no key", cipher, ""},
        {"another key", cipher, otherKey},
        {"cut short", cipher.substr(0, 15), key},
        // The FIPS block without its padding block deciphers to text ending in 0xff.
        {"cut at a block boundary", Bytes({0x8e, 0xa2, 0xb7, 0xca, 0x51, 0x67, 0x45, 0xbf, 0xea, 0xfc, 0x49, 0x90, 0x4b, 0x49, 0x60, 0x89}),
         key},
        {"empty", "", key},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ql::Aes256Ecb::Decrypt(c.cipher, c.key));
    }
    EXPECT_FALSE(ql::Aes256Ecb::Encrypt("text", key.substr(0, 16)));
    EXPECT_FALSE(ql::Aes256Ecb::Encrypt("text", key + key));
}

TEST(Aes256Ecb, IntoABufferAndInPlaceGivesWhatEncryptAndDecryptGive) {
    const std::string key = FipsKey();
    std::string plain;
    for (int i = 0; i < 1000; ++i) plain += static_cast<char>(i * 31 + 7);
    std::string reused = "left over from before, longer than some of the results below";
    for (size_t n : {0, 1, 15, 16, 17, 999, 1000}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(ql::Aes256Ecb::EncryptInto(plain.substr(0, n), key, reused));
        EXPECT_EQ(reused, *ql::Aes256Ecb::Encrypt(plain.substr(0, n), key));
        std::string buffer = reused;
        ASSERT_TRUE(ql::Aes256Ecb::DecryptInPlace(buffer, key));
        EXPECT_EQ(buffer, plain.substr(0, n));
    }
    EXPECT_FALSE(ql::Aes256Ecb::EncryptInto(plain, key.substr(0, 16), reused));
    EXPECT_TRUE(reused.empty());
    std::string otherKey = key;
    otherKey[5] ^= 1;
    std::string cipher = *ql::Aes256Ecb::Encrypt(plain, key);
    for (const std::string& k : {otherKey, key.substr(0, 16)}) {
        std::string buffer = cipher;
        EXPECT_FALSE(ql::Aes256Ecb::DecryptInPlace(buffer, k));
        EXPECT_TRUE(buffer.empty());
    }
    std::string cut = cipher.substr(0, 40);
    EXPECT_FALSE(ql::Aes256Ecb::DecryptInPlace(cut, key));
}

TEST(Base64, KnownAnswersAndEveryByteValue) {
    // RFC 4648, section 10.
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : vectors) {
        SCOPED_TRACE(std::string(plain));
        EXPECT_EQ(ql::Base64::Encode(plain), text);
        EXPECT_EQ(ql::Base64::Decode(text), plain);
    }
    EXPECT_EQ(ql::Base64::Encode(Bytes({0xFB, 0xFF})), "+/8=");
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    for (size_t n : {0, 1, 2, 3, 4, 255, 256}) {
        SCOPED_TRACE(n);
        const std::string text = ql::Base64::Encode(all.substr(0, n));
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(ql::Base64::Decode(text), all.substr(0, n));
    }
}

TEST(Base64, WhiteSpaceIsSkippedAndEverythingElseRefused) {
    EXPECT_EQ(ql::Base64::Decode(" Q U\tJ\r\nD "), "ABC");
    EXPECT_EQ(ql::Base64::Decode("QU\nJD\nQU\nJD\nQUJD"), "ABCABCABC");
    EXPECT_EQ(ql::Base64::Decode("Zm9vYg==\n"), "foob");  // a record file's line feed
    for (const char* bad : {"A===", "AB=C", "ABC", "AB-_", "QUJD=", "=QUJ", "Q=JD", "QUJD====", "QU\nJ", "QUJD\x01", "Zg==Zg=="}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ql::Base64::Decode(bad));
    }
}

TEST(Base64, LongTextsDecodeTheSameWhereverTheBreaksAndTheFaultsFall) {
    std::string bytes;
    for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(i * 131 + i / 7);
    const std::string text = ql::Base64::Encode(bytes);
    std::string buffer = "left over from before";
    ASSERT_TRUE(ql::Base64::DecodeInto(text, buffer));
    EXPECT_EQ(buffer, bytes);
    // Line breaks at every offset of a group of eight, as other writers wrap their lines.
    for (size_t width : {1, 2, 3, 5, 7, 8, 9, 76}) {
        SCOPED_TRACE(width);
        std::string wrapped;
        for (size_t i = 0; i < text.size(); i += width) wrapped.append(text, i, width).append("\r\n");
        EXPECT_EQ(ql::Base64::Decode(wrapped), bytes);
    }
    // One wrong character anywhere (early, in the middle of a pair of groups, at the end) is refused.
    for (size_t at : {size_t{0}, size_t{5}, size_t{8}, text.size() / 2 + 3, text.size() - 5, text.size() - 1}) {
        SCOPED_TRACE(at);
        std::string bad = text;
        bad[at] = '*';
        EXPECT_FALSE(ql::Base64::DecodeInto(bad, buffer));
        EXPECT_TRUE(buffer.empty());
    }
}

}  // namespace
