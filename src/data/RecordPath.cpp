/*
 * Turns a field path into segments and converts single values to and from text. GetField and
 * SetField parse the path here first, then NavigatePath walks the record with the segments. At the
 * value it reaches, GetOp or SetOp picks the ValueText or ParseValueText overload by the member's
 * type, so a new kind of value field needs both.
 */
#include "data/RecordPath.h"

#include <charconv>

#include "data/Stamp.h"

namespace rec {

// Success leaves at least one segment in `out`, which NavigatePath needs because it takes the
// first unchecked. "A[1].B" gives A with index 1, then B without an index. After a failure `out`
// may hold the segments read so far.
bool ParseFieldPath(std::string_view path, std::vector<PathSegment>& out, std::string& error) {
    out.clear();
    if (path.empty()) {
        error = "the field path is empty";
        return false;
    }
    std::size_t pos = 0;
    while (true) {
        const std::size_t end = path.find('.', pos);
        std::string_view part = path.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        PathSegment segment;
        const std::size_t bracket = part.find('[');
        std::string_view name = part.substr(0, bracket);
        if (name.empty()) {
            error = "malformed field path \"" + std::string(path) + "\": a field name is missing";
            return false;
        }
        segment.name = std::string(name);
        if (bracket != std::string_view::npos) {
            std::string_view index = part.substr(bracket + 1);
            // "A[]" leaves just "]" here and "A[1" lacks the bracket; both are refused.
            if (index.size() < 2 || index.back() != ']') {
                error = "malformed field path \"" + std::string(path) + "\": expected Name[index]";
                return false;
            }
            index.remove_suffix(1);
            auto r = std::from_chars(index.data(), index.data() + index.size(), segment.index);
            // The whole text must be used up: "1x" stops early, and "-1" or a number too large for
            // size_t sets an error code.
            if (r.ec != std::errc() || r.ptr != index.data() + index.size()) {
                error = "malformed field path \"" + std::string(path) + "\": \"" + std::string(index) +
                        "\" is not an index";
                return false;
            }
            segment.indexed = true;
        }
        out.push_back(std::move(segment));
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return true;
}

std::string ValueText(int value) { return std::to_string(value); }
std::string ValueText(float value) { return FloatText(value); }
std::string ValueText(const NullableString& value) { return value.str(); }
std::string ValueText(const DateTime& value) { return value.ToXmlString(); }

bool ParseValueText(std::string_view text, int& out) { return ParseInt(text, out); }
bool ParseValueText(std::string_view text, float& out) { return ParseFloat(text, out); }
bool ParseValueText(std::string_view text, NullableString& out) {
    out = NullableString(text);
    return true;
}
// The stamp layout is tried only when the XML form does not match.
bool ParseValueText(std::string_view text, DateTime& out) {
    return DateTime::TryParseXml(text, out) || Stamp::TryParse(text, out);
}

}  // namespace rec
