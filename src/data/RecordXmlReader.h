#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/RecordFields.h"
#include "data/RecordValues.h"

/// The quick way of reading a record document: one pass over the text that fills the record's
/// fields as it meets their elements, with no document tree in between.
///
/// It reads the documents record files hold: a byte-order mark, the XML declaration, elements
/// with ASCII names, quoted attributes (only xsi:nil is looked at), text with the five named
/// entities and numeric character references. When it meets anything else (a comment, CDATA, a
/// processing instruction after the declaration, a document type, a carriage return or an
/// unknown entity in a value, a value that does not read, markup nested very deep, any fault of
/// form) it declines, and the tree reader in RecordXml.h reads the document instead, with its
/// error message when there is one. So it accepts no document the tree reader refuses, and it
/// fills every record it accepts exactly as the tree reader would (the matching rules are in
/// RecordXml.h: fields by name in any order, the first of two elements wins, unknown elements
/// and text between elements are passed over, xsi:nil on strings, records and arrays).
namespace rec {

class RecordXmlReader {
public:
    /// Reads `text` into `record` (which should start as T{}); false when the tree reader must
    /// read it instead. `record` may then be partly filled.
    template <Record T>
    static bool TryRead(std::string_view text, T& record) {
        RecordXmlReader reader(text);
        Tag root;
        if (!reader.Prolog() || !reader.StartTag(root) || root.name != T::RecordName) return false;
        if (!root.empty && !reader.ReadContent(root.name, record)) return false;
        return reader.Epilog();
    }

private:
    struct Tag {
        std::string_view name;
        bool empty = false;  // <Name />
        bool nil = false;    // xsi:nil="true"
    };
    enum class Next { Child, End, Decline };
    static constexpr int kMaxSkipDepth = 64;

    explicit RecordXmlReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    /// The byte-order mark, the declaration and white space, up to the root's '<'.
    bool Prolog();
    /// Nothing but white space after the root.
    bool Epilog();
    /// A start tag at '<'; moves past its '>'.
    bool StartTag(Tag& tag);
    /// The end tag of `name` at "</"; moves past its '>'.
    bool EndTag(std::string_view name);
    /// Passes over text up to the next markup: a child's start tag or an end tag.
    Next NextMarkup();
    /// Passes over the rest of the element `tag` opened (nothing for an empty one), checking only
    /// its form.
    bool Skip(const Tag& tag, int depth = 0);
    /// Calls `child(tag)` for each child element of the element `name` and moves past its end
    /// tag; false as soon as a call or the form fails.
    template <class F>
    bool Children(std::string_view name, F&& child) {
        for (;;) {
            const Next next = NextMarkup();
            if (next == Next::End) return EndTag(name);
            Tag tag;
            if (next == Next::Decline || !StartTag(tag) || !child(tag)) return false;
        }
    }
    /// The text of a value element and its end tag; `text` stays valid until the next call.
    bool ValueText(const Tag& tag, std::string_view& text);
    /// Names are short: a loop beats a call to memcmp.
    static bool SameName(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    /// Decodes text holding entities into scratch_.
    bool Unescape(std::string_view raw);

    /// The fields of a record element, up to and past its end tag.
    template <Record T>
    bool ReadContent(std::string_view name, T& record) {
        static constexpr auto kNames = FieldNames<T>();
        constexpr std::size_t N = kNames.size();
        bool seen[N == 0 ? 1 : N] = {};
        std::size_t hint = 0;
        return Children(name, [&](const Tag& tag) {
            std::size_t index = N;
            if (hint < N && SameName(tag.name, kNames[hint])) {
                index = hint;
            } else {
                for (std::size_t i = 0; i < N; ++i)
                    if (SameName(tag.name, kNames[i])) {
                        index = i;
                        break;
                    }
            }
            if (index == N || seen[index]) return Skip(tag);
            seen[index] = true;
            hint = index + 1;
            bool read = false;
            WithField<T>(index, [&](const auto& field) { read = ReadField(tag, record.*(field.member)); });
            return read;
        });
    }

    template <class M>
    bool ReadField(const Tag& tag, M& value) {
        if constexpr (std::is_same_v<M, NullableString>) {
            if (tag.nil) {
                value = NullableString();
                return Skip(tag);
            }
            std::string_view text;
            if (!ValueText(tag, text)) return false;
            value = NullableString(text);
            return true;
        } else if constexpr (IsRecordArray<M>) {
            using Item = typename VectorTraits<M>::Item;
            value.clear();
            if (tag.nil) return Skip(tag);
            if (tag.empty) return true;
            return Children(tag.name, [&](const Tag& child) {
                if (!SameName(child.name, Item::RecordName)) return Skip(child);
                Item& item = value.emplace_back();
                return child.empty || (child.nil ? Skip(child) : ReadContent(child.name, item));
            });
        } else if constexpr (Record<M>) {
            value = M{};
            if (tag.nil) return Skip(tag);
            return tag.empty || ReadContent(tag.name, value);
        } else {
            std::string_view text;
            if (!ValueText(tag, text)) return false;
            if constexpr (std::is_same_v<M, int>) {
                return ParseInt(text, value);
            } else if constexpr (std::is_same_v<M, float>) {
                return ParseFloat(text, value);
            } else if constexpr (std::is_same_v<M, DateTime>) {
                return DateTime::TryParseXml(text, value);
            } else {
                static_assert(sizeof(M) == 0, "unsupported record field type");
            }
        }
    }

    const char* p_;
    const char* end_;
    std::string scratch_;
};

}  // namespace rec
