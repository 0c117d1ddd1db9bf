#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataRader.h"
#include "data/RecordPath.h"
#include "data/RecordXml.h"

/// A record of a class known only at run time (scripts and tools name classes by text).
class AnyRecord {
public:
    virtual ~AnyRecord() = default;
    virtual std::string_view ClassName() const = 0;
    /// The record-file XML (see RecordXml.h).
    virtual std::string ToXml(bool* clean = nullptr) const = 0;
    /// Field-path access (see RecordPath.h).
    virtual bool Get(std::string_view path, std::string& value, std::string& error) const = 0;
    virtual bool Set(std::string_view path, std::string_view value, std::string& error) = 0;
    /// DataRader::Save under `recordName`.
    virtual bool Save(const std::string& recordName) const = 0;
    virtual bool Equals(const AnyRecord& other) const = 0;

    template <class T>
    const T* As() const;
    template <class T>
    T* As();
};

template <rec::Record T>
class RecordBox final : public AnyRecord {
public:
    RecordBox() = default;
    explicit RecordBox(T v) : value(std::move(v)) {}
    T value{};

    std::string_view ClassName() const override { return T::RecordName; }
    std::string ToXml(bool* clean) const override { return rec::ToXml(value, clean); }
    bool Get(std::string_view path, std::string& out, std::string& error) const override {
        return rec::GetField(value, path, out, error);
    }
    bool Set(std::string_view path, std::string_view text, std::string& error) override {
        return rec::SetField(value, path, text, error);
    }
    bool Save(const std::string& recordName) const override { return DataRader::Save(recordName, value); }
    bool Equals(const AnyRecord& other) const override {
        const T* o = other.As<T>();
        return o && *o == value;
    }
};

template <class T>
const T* AnyRecord::As() const {
    auto* box = dynamic_cast<const RecordBox<T>*>(this);
    return box ? &box->value : nullptr;
}

template <class T>
T* AnyRecord::As() {
    auto* box = dynamic_cast<RecordBox<T>*>(this);
    return box ? &box->value : nullptr;
}

/// Every stored record class (the root classes of record files), by name.
class RecordRegistry {
public:
    /// Loads the record afresh through DataRader (the saved file, or the shipped copy) and formats
    /// the field at `fieldPath`: numbers as their record-file text, strings as they are, a list
    /// as its length. False with a reason in `error` when the class, the record or the path fails.
    static bool Get(const std::string& className, const std::string& fieldPath, std::string& value, std::string& error);
    /// Loads the record, sets the field from `value` and saves the record at once.
    static bool Set(const std::string& className, const std::string& fieldPath, const std::string& value,
                    std::string& error);
    /// The class names, in the order of the record table.
    static std::vector<std::string> ClassNames();
    static bool Has(std::string_view className);

    /// A record at its constructor values; nullptr for an unknown class.
    static std::unique_ptr<AnyRecord> Create(std::string_view className);
    /// DataRader::Load under the class's record name; throws RecordLoadError; nullptr for an
    /// unknown class.
    static std::unique_ptr<AnyRecord> Load(std::string_view className);
    /// Parses record XML as the class; throws RecordLoadError naming `source`; nullptr for an
    /// unknown class.
    static std::unique_ptr<AnyRecord> Parse(std::string_view className, std::string_view xml, const std::string& source);
};
