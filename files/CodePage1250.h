#pragma once
// The report file's character set, Windows code page 1250 (Central European), and the
// program's own UTF-8. Our own table, so the conversion does not depend on which codecs the
// Qt build happens to carry.

#include <string>
#include <string_view>

namespace ferolka {

// UTF-8 to code page 1250, one byte per character. A character the code page lacks, and each
// byte of a malformed UTF-8 sequence, becomes "?".
std::string Utf8ToCp1250(std::string_view utf8);

// Code page 1250 to UTF-8. The five byte values the code page leaves undefined (0x81, 0x83,
// 0x88, 0x90, 0x98) become U+FFFD, the replacement character.
std::string Cp1250ToUtf8(std::string_view bytes);

} // namespace ferolka
