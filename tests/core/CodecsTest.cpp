/*
 * Checks the text codecs against published vectors, by round trips and with damaged input. They
 * build on each other: XXTEA gives unpadded URL-safe Base64, and a QuHash token can be opened with
 * Base64Kid::trimmed_decode. They differ in how they report bad input: decode returns an error
 * text, trimmed_decode logs and returns no value, and XXTEA and QuHash return the empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Base64Kid.h"
#include "core/QuHash.h"
#include "core/SimpleMd5.h"
#include "core/StringKid.h"
#include "core/Utf8.h"
#include "core/XXTEA.h"
#include "engine/system/Log.h"
#include "support/LogCapture.h"

namespace game {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(SimpleMd5, MatchesTheRfc1321Vectors)
{
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // All inputs are ASCII, where Convert and Digest hash the same bytes. The last two, 62 and 80
    // characters long, run into a second 64-byte block.
    for (const auto& [input, digest] : vectors) {
        EXPECT_EQ(SimpleMd5::Convert(input), digest) << input;
        EXPECT_EQ(SimpleMd5::Digest(input), digest) << input;
    }
}

TEST(SimpleMd5, ConvertAndTheLowerCaseFormAgreeOnlyForLowerCaseAscii)
{
    // MD5ForPHP turns the text to lower case before hashing, so the two agree only when there is
    // nothing to change.
    EXPECT_EQ(SimpleMd5::Convert("account1"), SimpleMd5::MD5ForPHP("account1"));
    EXPECT_NE(SimpleMd5::Convert("Account1"), SimpleMd5::MD5ForPHP("Account1"));
    EXPECT_EQ(SimpleMd5::MD5ForPHP("Account1"), SimpleMd5::Convert("account1"));
    // Outside ASCII: Convert hashes "?" per character, the other the UTF-8 bytes.
    EXPECT_EQ(SimpleMd5::Convert("caf\xC3\xA9"), SimpleMd5::Digest("caf?"));
    // The lower-casing reaches beyond ASCII: the capital letter C3 89 becomes C3 A9 before its
    // bytes are hashed.
    EXPECT_EQ(SimpleMd5::MD5ForPHP("CAF\xC3\x89"), SimpleMd5::Digest("caf\xC3\xA9"));
    // This character needs two UTF-16 units, and each of them becomes a question mark.
    EXPECT_EQ(SimpleMd5::Convert("\xF0\x9F\x98\x80"), SimpleMd5::Digest("??"));
}

TEST(Base64Kid, EncodesAndDecodesTheRfc4648Vectors)
{
    const std::pair<const char*, const char*> vectors[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Kid::encode(Bytes(plain)), encoded);
        const Base64Result decoded = Base64Kid::decode(encoded);
        ASSERT_TRUE(decoded.Ok()) << decoded.error;
        EXPECT_EQ(decoded.bytes, Bytes(plain));
    }
}

TEST(Base64Kid, UrlSafeFormsSwapTheTwoSymbolsAndTheTrimmedFormDropsPadding)
{
    // These bytes are chosen because their encoding holds both symbols that differ between the
    // alphabets, and one padding sign.
    const std::vector<std::uint8_t> bytes = {0xFB, 0xFF};
    EXPECT_EQ(Base64Kid::encode(bytes), "+/8=");
    EXPECT_EQ(Base64Kid::urlsafe_encode(bytes), "-_8=");
    EXPECT_EQ(Base64Kid::trimmed_encode(bytes), "-_8");
    EXPECT_EQ(Base64Kid::trimmed_decode("-_8"), bytes);
    EXPECT_EQ(Base64Kid::urlsafe_decode("-_8=").bytes, bytes);
    // Only the trimmed form puts missing padding back; this one requires it.
    EXPECT_FALSE(Base64Kid::urlsafe_decode("-_8").Ok());
}

TEST(Base64Kid, MalformedTextIsAFormatErrorNeverACrash)
{
    // Covers wrong lengths, a foreign character, misplaced padding and bytes outside ASCII. In
    // "Zm9v!A==" the first group is valid, yet no bytes may come back.
    const char* malformed[] = {"Zg=", "Zm9v!A==", "Z===", "Zg==Zg==", "=Zg=", "Zm9vY", "\xFF\xFE\xFD\xFC", "===="};
    for (const char* text : malformed) {
        const Base64Result result = Base64Kid::decode(text);
        EXPECT_FALSE(result.Ok()) << text;
        EXPECT_TRUE(result.bytes.empty()) << text;
    }
    // Line breaks between groups are skipped, not treated as errors.
    EXPECT_TRUE(Base64Kid::decode("Zm9v\r\nYmFy").Ok());
}

TEST(Base64Kid, ATrimmedTextNoPaddingCanRepairIsLoggedWithoutItsContentAndGivesNone)
{
    testing_support::LogCapture errors;
    EXPECT_TRUE(Base64Kid::trimmed_decode("secretToken").has_value());  // 11 characters: padding repairs it
    EXPECT_FALSE(Base64Kid::trimmed_decode("abcde").has_value());        // 5 % 4 == 1 cannot be repaired
    // The length is fine here; the dollar sign is what fails.
    EXPECT_FALSE(Base64Kid::trimmed_decode("ab$d").has_value());
    ASSERT_EQ(errors.Lines(engine::LogType::Error).size(), 2u);
    for (const std::string& line : errors.Lines(engine::LogType::Error)) {
        EXPECT_NE(line.find("e = "), std::string::npos) << line;
        EXPECT_EQ(line.find("abcde"), std::string::npos) << line;
        EXPECT_EQ(line.find("ab$d"), std::string::npos) << line;
    }
}

TEST(XXTEA, DecryptsWhatItEncryptedOnlyUnderTheSameKey)
{
    // The cipher works on 4-byte words, so the lengths include less than a word, exactly one and
    // one byte more.
    const std::string texts[] = {"a", "1234", "12345", "Hello World! \xE4\xBD\xA0\xE5\xA5\xBD", std::string(100, 'x')};
    for (const std::string& text : texts) {
        const std::string cipher = XXTEA::encrypt(text, "1234567890");
        // Rules out a result that is merely the encoded plain text.
        EXPECT_NE(cipher, Base64Kid::trimmed_encode(Bytes(text)));
        EXPECT_EQ(XXTEA::decrypt(cipher, "1234567890"), text);
        EXPECT_NE(XXTEA::decrypt(cipher, "1234567891"), text);
    }
    EXPECT_EQ(XXTEA::encrypt("", "key"), "");
    EXPECT_EQ(XXTEA::decrypt("", "key"), "");
    // Only the first 16 key bytes take part.
    EXPECT_EQ(XXTEA::decrypt(XXTEA::encrypt("data", "0123456789abcdefXYZ"), "0123456789abcdef"), "data");
}

TEST(XXTEA, MatchesTheReferenceCipherWithLengthWord)
{
    // The widely used XXTEA text library's own example (its output is padded
    // Base64; this one is the same bytes without padding and in the URL alphabet).
    EXPECT_EQ(XXTEA::encrypt("Hello World! \xE4\xBD\xA0\xE5\xA5\xBD\xEF\xBC\x8C\xE4\xB8\xAD\xE5\x9B\xBD\xEF\xBC\x81",
                             "1234567890"),
              "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6");
}

TEST(XXTEA, ANonCiphertextGivesTheEmptyText)
{
    // "AAAA" decodes to 3 bytes, less than one word. The last text decodes to 8 bytes, two whole
    // words, so its size alone does not give it away.
    for (const char* junk : {"x", "AAAA", "not base64 at all!", "AAAAAAAAAAA"}) {
        EXPECT_EQ(XXTEA::decrypt(junk, "key"), "") << junk;
    }
}

TEST(QuHash, CarriesItsTextUnderItsKey)
{
    const std::string token = QuHash::encrypt("player=42", "k3y");
    EXPECT_EQ(QuHash::decrypt(token, "k3y"), "player=42");
}

TEST(QuHash, AnotherKeyOrAChangedNumberIsRejectedWithItsCode)
{
    const std::string token = QuHash::encrypt("hello", "k3y");
    {
        testing_support::LogCapture errors;
        // The token is intact and only the key differs, which is logged as NG2.
        EXPECT_EQ(QuHash::decrypt(token, "other"), "");
        ASSERT_EQ(errors.Lines(engine::LogType::Error).size(), 1u);
        EXPECT_NE(errors.Lines(engine::LogType::Error)[0].find("NG2"), std::string::npos);
    }
    const auto bytes = Base64Kid::trimmed_decode(token);
    ASSERT_TRUE(bytes.has_value());
    std::string text(bytes->begin(), bytes->end());
    // Puts a digit before the first number, so that 57, say, would become 157. With the right key
    // this is logged as NG3, which tells a changed token from a wrong key.
    text = "1" + text;  // another first number
    {
        testing_support::LogCapture errors;
        EXPECT_EQ(QuHash::decrypt(Base64Kid::trimmed_encode(Bytes(text)), "k3y"), "");
        ASSERT_EQ(errors.Lines(engine::LogType::Error).size(), 1u);
        EXPECT_NE(errors.Lines(engine::LogType::Error)[0].find("NG3"), std::string::npos);
    }
}

TEST(QuHash, TextsThatAreNoTokensGiveTheEmptyText)
{
    testing_support::LogCapture errors;
    // The first two hold no usable Base64 content; the last two decode, but to text that is no
    // token.
    for (const char* junk : {"", "abcde", "MSwyLDM", "YSxiLGMsZCxl"}) {  // "1,2,3" and "a,b,c,d,e"
        EXPECT_EQ(QuHash::decrypt(junk, "k"), "") << junk;
    }
    EXPECT_FALSE(errors.Lines(engine::LogType::Error).empty());
}

TEST(StringKid, RandomStringsHoldCodesOneTo127)
{
    EXPECT_EQ(StringKid::random_string(0), "");
    // A negative length counts as zero.
    EXPECT_EQ(StringKid::random_string(-3), "");
    for (int i = 0; i < 100; ++i) {
        const std::string text = StringKid::random_string(5);
        ASSERT_EQ(text.size(), 5u);
        for (char c : text) {
            // Where char is signed, a code above 127 would be negative, so this one check covers
            // both ends of the range.
            ASSERT_GE(static_cast<int>(c), 1);
        }
    }
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters)
{
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one.
    EXPECT_EQ(Utf8::Sanitize("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    // A three-byte character without its last byte gives one replacement for each byte left, not
    // one for the whole.
    EXPECT_EQ(Utf8::Sanitize("\xE4\xBD"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Sanitize("\xC0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // over-long NUL
    EXPECT_EQ(Utf8::Sanitize("ok \xE4\xBD\xA0"), "ok \xE4\xBD\xA0");
}

} // namespace
} // namespace game

#include "core/Random.h"

namespace game {
namespace {

TEST(Codecs, RandomJunkIsRejectedWithoutACrash)
{
    // Thousands of rejected texts would flood the output. The setting is global, so it is turned
    // back on at the end.
    engine::Log::SetEcho(false);
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    QxRandom::Random random(77);
    const std::string alphabet = "ABCDEFabcdef0123456789+/-_=,\xFF\x00 ";
    for (int i = 0; i < 3000; ++i) {
        std::string junk;
        const int length = random.Next(0, 40);
        for (int c = 0; c < length; ++c) {
            junk.push_back(alphabet[static_cast<std::size_t>(random.Next(static_cast<int>(alphabet.size())))]);
        }
        const Base64Result decoded = Base64Kid::decode(junk);
        // The flag and the error text must agree: a text is there exactly when decoding failed.
        ASSERT_EQ(decoded.Ok(), decoded.error.empty());
        // The results of these three calls are ignored, as a random text may decode by chance.
        // What counts is that they return.
        Base64Kid::trimmed_decode(junk);
        XXTEA::decrypt(junk, "key");
        QuHash::decrypt(junk, "key");
    }
    engine::Log::SetEcho(true);
}

} // namespace
} // namespace game
