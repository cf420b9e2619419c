/*
 * Converts letters of one to four bytes both ways, and checks that undecodable bytes turn into
 * U+FFFD one by one.
 */
#include <gmock/gmock.h>

#include "platform/Utf8.h"

namespace platform {
namespace {

TEST(Utf8, LettersOfEveryLengthSurviveTheRoundTrip) {
    EXPECT_EQ(DecodeUtf8("aЯệ😀"), U"aЯệ😀");
    EXPECT_EQ(EncodeUtf8(U"aЯệ😀"), "aЯệ😀");
}

TEST(Utf8, EachBadByteIsReplacedAndWhatFollowsIsKept) {
    // The z is no hex digit, so it ends the escape before it, and its survival shows that decoding
    // resumes right after the bad byte.
    const std::pair<std::string, std::u32string> cases[] = {
        {"\x80z", U"\ufffdz"},
        {"z\xe1\xbb", U"z\ufffd\ufffd"},                     // Cut short.
        {"\xd0z", U"\ufffdz"},                               // No continuation.
        {"\xc0\xbcz", U"\ufffd\ufffdz"},                     // An overlong '<'.
        {"\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},             // A surrogate.
        {"\xf7\xbf\xbf\xbf", U"\ufffd\ufffd\ufffd\ufffd"}};  // Beyond Unicode.
    for (const auto& [bytes, letters] : cases) EXPECT_EQ(DecodeUtf8(bytes), letters) << testing::PrintToString(bytes);
}

}  // namespace
}  // namespace platform
