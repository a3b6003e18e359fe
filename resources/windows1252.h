// Conversion between the formula language's single-byte Windows-1252 text
// and the UTF-8 of the catalog of texts, the desktop and the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plotvane {

// Stands in for every character that Windows-1252 cannot hold and for every
// malformed UTF-8 sequence. It is ASCII SUB, which the equation language
// rejects as an unknown sign, so bad input is reported, never silently lost.
constexpr unsigned char kUnmappableByte = 0x1A;

// Every byte becomes its character; the five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 etc., so that
// every byte but the en dash 0x96 survives a round trip.
std::string Utf8FromWindows1252(std::string_view text);

// Every character becomes its Windows-1252 byte, or kUnmappableByte when it
// has none; the minus sign U+2212 and the en dash U+2013 become "-". A
// malformed sequence (stray or missing continuation bytes,
// overlong forms, surrogates, values above U+10FFFF) gives one
// kUnmappableByte for its longest valid beginning, or for a single bad byte.
std::string Windows1252FromUtf8(std::string_view text);

// `text` with the letters of Central European alphabets that Windows-1252
// lacks (Polish ą, ł, ś, ż, Czech ě, ř, ...) written as their plain letter,
// so that a translated text for a field or a setup file stays readable
// rather than showing kUnmappableByte.
std::string WithPlainLetters(std::string_view text);

// True when `text` holds no malformed sequence, as defined above.
bool IsWellFormedUtf8(std::string_view text);

// The length in bytes of the first `count` characters of the UTF-8 `text`
// (all of it when it has fewer), so that a cut never splits a character.
std::size_t Utf8CharactersIn(std::string_view text, std::size_t count);

// The number of characters of the UTF-8 `text`, a malformed sequence one.
std::size_t Utf8CharacterCount(std::string_view text);

}  // namespace plotvane
