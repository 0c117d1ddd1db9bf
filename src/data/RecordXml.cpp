/*
 * Turns pugixml nodes into record values and reports what cannot be read. ParseDocument yields the
 * root for the header's ReadRecord, whose leaf fields come back here to ReadInt, ReadFloat,
 * ReadString and ReadDateTime. A bad value leaves through FailAt with its line, and the enclosing
 * ReadRecord and ReadField calls prepend names and indexes as the exception unwinds, so the path
 * grows from the inside out. Lines are counted from node offsets, so ReadContext must hold the
 * very text that was parsed.
 */
#include "data/RecordXml.h"

#include <algorithm>

namespace rec {

// The base class is initialised first and copies the reason, so moving it into reason_ afterwards
// loses nothing.
RecordFormatError::RecordFormatError(std::string reason, int line)
    : std::runtime_error(reason), reason_(std::move(reason)), line_(line) {
    Refresh();
}

void RecordFormatError::Prepend(std::string_view segment) {
    // An index joins without a dot: "B", then "[0]", then "A" gives "[0].B" and at last "A[0].B".
    if (path_.empty() || path_.front() == '[')
        path_ = std::string(segment) + path_;
    else
        path_ = std::string(segment) + "." + path_;
    Refresh();
}

std::string RecordFormatError::Describe() const {
    std::string out;
    if (line_ > 0) out += "line " + std::to_string(line_);
    if (!path_.empty()) {
        if (!out.empty()) out += ", ";
        out += "field " + path_;
    }
    if (!out.empty()) out += ": ";
    return out + reason_;
}

// what() is noexcept and returns a pointer, so the text is built ahead, after each change of the
// path.
void RecordFormatError::Refresh() { text_ = Describe(); }

int LineOfOffset(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

void FailAt(const ReadContext& ctx, pugi::xml_node node, std::string reason) {
    throw RecordFormatError(std::move(reason), LineOfOffset(ctx.text, node.offset_debug()));
}

// A single piece is returned as a view into the document without copying; scratch is filled only
// from the second piece on. Both must therefore outlive the result.
std::string_view ElementText(const ReadContext& ctx, pugi::xml_node element, std::string& scratch) {
    std::string_view single;
    int pieces = 0;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        const auto type = child.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata) {
            if (pieces == 0) {
                single = child.value();
            } else {
                if (pieces == 1) scratch.assign(single);
                scratch += child.value();
            }
            ++pieces;
        } else if (type == pugi::node_element) {
            FailAt(ctx, child, std::string("unexpected element <") + child.name() + "> inside a value");
        }
    }
    return pieces > 1 ? std::string_view(scratch) : single;
}

bool IsNil(pugi::xml_node element) {
    pugi::xml_attribute nil = element.attribute("xsi:nil");
    if (!nil) return false;
    const std::string_view v = TrimXmlSpace(nil.value());
    return v == "true" || v == "1";
}

namespace {
std::string Quote(std::string_view text) {
    constexpr std::size_t kMax = 40;
    std::string out = "\"";
    out.append(text.substr(0, kMax));
    if (text.size() > kMax) out.append("…");
    return out.append("\"");
}
}  // namespace

void ReadInt(const ReadContext& ctx, pugi::xml_node element, int& out) {
    std::string scratch;
    const std::string_view text = ElementText(ctx, element, scratch);
    if (!ParseInt(text, out)) FailAt(ctx, element, Quote(text) + " is not a 32-bit integer");
}

void ReadFloat(const ReadContext& ctx, pugi::xml_node element, float& out) {
    std::string scratch;
    const std::string_view text = ElementText(ctx, element, scratch);
    if (!ParseFloat(text, out)) FailAt(ctx, element, Quote(text) + " is not a number");
}

void ReadString(const ReadContext& ctx, pugi::xml_node element, NullableString& out) {
    // Tested before the text is read, so a nil element may hold anything, even child elements.
    if (IsNil(element)) {
        out = NullableString();
        return;
    }
    std::string scratch;
    out = NullableString(ElementText(ctx, element, scratch));
}

void ReadDateTime(const ReadContext& ctx, pugi::xml_node element, DateTime& out) {
    std::string scratch;
    const std::string_view text = ElementText(ctx, element, scratch);
    if (!DateTime::TryParseXml(text, out)) FailAt(ctx, element, Quote(text) + " is not a date and time");
}

pugi::xml_node ParseDocument(pugi::xml_document& doc, std::string_view text, std::string_view rootName) {
    // Keeps white space that is an element's only content; without it a string of two spaces would
    // read as empty.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result)
        throw RecordFormatError(std::string("not well-formed XML: ") + result.description(),
                                LineOfOffset(text, result.offset));
    pugi::xml_node root = doc.document_element();
    if (rootName != root.name())
        throw RecordFormatError(std::string("the root element is <") + root.name() + ">, expected <" +
                                    std::string(rootName) + ">",
                                LineOfOffset(text, root.offset_debug()));
    return root;
}

}  // namespace rec
