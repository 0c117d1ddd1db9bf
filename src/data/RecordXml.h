#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <pugixml.hpp>

#include "data/RecordFields.h"
#include "data/RecordValues.h"
#include "data/RecordXmlReader.h"

/// Record classes to and from the XML of record files.
///
/// Writing produces exactly what the original platform's XML serializer writes: a byte-order
/// mark, `<?xml version="1.0" encoding="utf-8"?>`, the root element named after the class with
/// the xsi and xsd namespace declarations, one element per field in declaration order, two spaces
/// of indent per level, "\n" line ends and no line end after the root's closing tag. An absent
/// string has no element, an empty string or an empty array an empty element (`<Name />`).
///
/// Reading matches child elements to fields by name, in any order; unknown elements and all
/// attributes are ignored (except xsi:nil="true"); a missing element leaves the field at its
/// constructor value; the first of two elements of the same name wins. A value that cannot be
/// read throws RecordFormatError with the line and the field path.
namespace rec {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
inline constexpr std::string_view kRootNamespaces =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

/// A record document that cannot be read: the reason, the 1-based line (0 when unknown) and the
/// path of the field ("CampaingDbList[0].PhaseList[1].EndLockMap"; empty for the document itself).
class RecordFormatError : public std::runtime_error {
public:
    RecordFormatError(std::string reason, int line);
    const std::string& reason() const { return reason_; }
    int line() const { return line_; }
    const std::string& fieldPath() const { return path_; }
    /// Puts a field name or an "[index]" in front of the path.
    void Prepend(std::string_view segment);
    /// "line 12, field A[0].B: reason".
    std::string Describe() const;
    const char* what() const noexcept override { return text_.c_str(); }

private:
    void Refresh();
    std::string reason_;
    int line_;
    std::string path_;
    std::string text_;
};

/// 1-based line of a byte offset in `text`.
int LineOfOffset(std::string_view text, std::ptrdiff_t offset);

struct ReadContext {
    std::string_view text;  // the parsed buffer, for line numbers
};

[[noreturn]] void FailAt(const ReadContext& ctx, pugi::xml_node node, std::string reason);
/// The character content of a value element (text and CDATA); fails on child elements.
std::string_view ElementText(const ReadContext& ctx, pugi::xml_node element, std::string& scratch);
bool IsNil(pugi::xml_node element);

void ReadInt(const ReadContext& ctx, pugi::xml_node element, int& out);
void ReadFloat(const ReadContext& ctx, pugi::xml_node element, float& out);
void ReadString(const ReadContext& ctx, pugi::xml_node element, NullableString& out);
void ReadDateTime(const ReadContext& ctx, pugi::xml_node element, DateTime& out);

/// Parses `text` and returns the root element; throws RecordFormatError when the text is not
/// well-formed XML or the root is not `rootName`. `text` must outlive nothing: the document keeps
/// its own copy.
pugi::xml_node ParseDocument(pugi::xml_document& doc, std::string_view text, std::string_view rootName);

// ---------------------------------------------------------------------------------------------
// Writing

inline void NewLine(std::string& out, int level) {
    out += '\n';
    out.append(static_cast<std::size_t>(level) * 2, ' ');
}

template <Record T>
void AppendRecordElement(std::string& out, std::string_view name, const T& record, int level, bool& clean,
                         std::string_view attributes = {});

template <class M>
void AppendField(std::string& out, std::string_view name, const M& value, int level, bool& clean) {
    if constexpr (std::is_same_v<M, NullableString>) {
        if (value.IsNull()) return;
        NewLine(out, level);
        out += '<';
        out += name;
        if (value.empty()) {
            out += " />";
            return;
        }
        out += '>';
        if (!AppendEscapedText(out, value.str())) clean = false;
    } else if constexpr (IsRecordArray<M>) {
        using Item = typename VectorTraits<M>::Item;
        NewLine(out, level);
        out += '<';
        out += name;
        if (value.empty()) {
            out += " />";
            return;
        }
        out += '>';
        for (const Item& item : value) AppendRecordElement(out, Item::RecordName, item, level + 1, clean);
        NewLine(out, level);
    } else if constexpr (Record<M>) {
        AppendRecordElement(out, name, value, level, clean);
        return;
    } else {
        NewLine(out, level);
        out += '<';
        out += name;
        out += '>';
        if constexpr (std::is_same_v<M, int>) {
            AppendInt(out, value);
        } else if constexpr (std::is_same_v<M, float>) {
            AppendFloat(out, value);
        } else if constexpr (std::is_same_v<M, DateTime>) {
            out += value.ToXmlString();
        } else {
            static_assert(sizeof(M) == 0, "unsupported record field type");
        }
    }
    out += "</";
    out += name;
    out += '>';
}

template <Record T>
void AppendRecordElement(std::string& out, std::string_view name, const T& record, int level, bool& clean,
                         std::string_view attributes) {
    NewLine(out, level);
    out += '<';
    out += name;
    out += attributes;
    out += '>';
    const std::size_t before = out.size();
    ForEachField<T>([&](const auto& field) { AppendField(out, field.name, record.*(field.member), level + 1, clean); });
    if (out.size() == before) {
        out.pop_back();
        out += " />";
        return;
    }
    NewLine(out, level);
    out += "</";
    out += name;
    out += '>';
}

/// The whole document of a record in `out` (replacing what it held; its memory is reused).
/// `clean` (when given) is set to false when some text had characters XML cannot hold (they are
/// written as U+FFFD).
template <Record T>
void WriteXml(std::string& out, const T& record, bool* clean = nullptr) {
    out.clear();
    out += kByteOrderMark;
    out += kDeclaration;
    bool ok = true;
    AppendRecordElement(out, T::RecordName, record, 0, ok, kRootNamespaces);
    if (clean) *clean = ok;
}

/// The whole document of a record (see WriteXml).
template <Record T>
std::string ToXml(const T& record, bool* clean = nullptr) {
    std::string out;
    out.reserve(1024);
    WriteXml(out, record, clean);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Reading

template <Record T>
void ReadRecord(const ReadContext& ctx, pugi::xml_node node, T& record);

/// `name` (NUL-terminated) equals `key`, without measuring `name` first.
inline bool NameIs(const char* name, std::string_view key) {
    for (const char c : key)
        if (*name++ != c) return false;  // also stops at the end of a shorter `name`
    return *name == '\0';
}

template <class M>
void ReadField(const ReadContext& ctx, pugi::xml_node element, M& value) {
    if constexpr (std::is_same_v<M, int>) {
        ReadInt(ctx, element, value);
    } else if constexpr (std::is_same_v<M, float>) {
        ReadFloat(ctx, element, value);
    } else if constexpr (std::is_same_v<M, NullableString>) {
        ReadString(ctx, element, value);
    } else if constexpr (std::is_same_v<M, DateTime>) {
        ReadDateTime(ctx, element, value);
    } else if constexpr (IsRecordArray<M>) {
        using Item = typename VectorTraits<M>::Item;
        value.clear();
        if (IsNil(element)) return;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element || !NameIs(child.name(), Item::RecordName)) continue;
            Item& item = value.emplace_back();
            if (IsNil(child)) continue;
            try {
                ReadRecord(ctx, child, item);
            } catch (RecordFormatError& e) {
                std::string index = std::to_string(value.size() - 1);
                index.insert(index.begin(), '[');
                index.push_back(']');
                e.Prepend(index);
                throw;
            }
        }
    } else if constexpr (Record<M>) {
        value = M{};
        if (!IsNil(element)) ReadRecord(ctx, element, value);
    } else {
        static_assert(sizeof(M) == 0, "unsupported record field type");
    }
}

template <Record T>
void ReadRecord(const ReadContext& ctx, pugi::xml_node node, T& record) {
    static constexpr auto kNames = FieldNames<T>();
    constexpr std::size_t N = kNames.size();
    bool seen[N == 0 ? 1 : N] = {};
    std::size_t hint = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        // Only elements have a name among the children the parser keeps (text and CDATA have
        // none), so a field name found is always an element's.
        const char* name = child.name();
        std::size_t index = N;
        if (hint < N && NameIs(name, kNames[hint])) {
            index = hint;
        } else {
            for (std::size_t i = 0; i < N; ++i)
                if (NameIs(name, kNames[i])) {
                    index = i;
                    break;
                }
        }
        if (index == N || seen[index]) continue;
        seen[index] = true;
        hint = index + 1;
        WithField<T>(index, [&](const auto& field) {
            try {
                ReadField(ctx, child, record.*(field.member));
            } catch (RecordFormatError& e) {
                e.Prepend(field.name);
                throw;
            }
        });
    }
}

/// Reads a whole record document with the tree reader alone.
template <Record T>
T FromXmlTree(std::string_view text) {
    pugi::xml_document doc;
    pugi::xml_node root = ParseDocument(doc, text, T::RecordName);
    T record{};
    ReadRecord(ReadContext{text}, root, record);
    return record;
}

/// Reads a whole record document: in one pass where RecordXmlReader can, else with the tree
/// reader (which also words the errors).
template <Record T>
T FromXml(std::string_view text) {
    T record{};
    if (RecordXmlReader::TryRead(text, record)) return record;
    return FromXmlTree<T>(text);
}

}  // namespace rec
