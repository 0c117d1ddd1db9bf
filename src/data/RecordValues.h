#pragma once
#include <string>
#include <string_view>

/// Text forms of record values, as XML Schema writes them in the invariant culture.
namespace rec {

/// Decimal digits with a leading "-" when negative.
void AppendInt(std::string& out, int value);
/// The shortest text that reads back to the same 32-bit value, in the layout of the original
/// platform's round-trip format: "0.5", "1.25", "1E-05", "3.4028235E+38", "-0"; "INF", "-INF", "NaN".
void AppendFloat(std::string& out, float value);
std::string FloatText(float value);

/// Integer: optional white space around, optional sign, decimal digits, within 32 bits.
bool ParseInt(std::string_view text, int& out);
/// Float: optional white space around, "INF", "-INF", "NaN" (also "Infinity", "-Infinity"), or a
/// decimal number with optional sign, fraction and exponent, rounded to the nearest float.
/// Out-of-range magnitudes become infinity or zero.
bool ParseFloat(std::string_view text, float& out);

/// Appends UTF-8 text as XML element content: "&", "<", ">" become entities and a carriage return
/// becomes "&#xD;" (so it survives the reader's line-end normalisation). Bytes that are not valid
/// UTF-8 and characters XML cannot hold are replaced by U+FFFD. Returns false when something was
/// replaced.
bool AppendEscapedText(std::string& out, std::string_view text);

/// Replaces invalid UTF-8 sequences by U+FFFD, as the original platform's UTF-8 decoder does.
/// Returns true (and leaves `text` alone) when it already was valid.
bool MakeValidUtf8(std::string& text);

bool IsXmlSpace(char c);
std::string_view TrimXmlSpace(std::string_view text);

}  // namespace rec
