#pragma once
#include <string>

#include "data/DataRader.h"

/// The two operations every record holder shares. The record name always comes from the class of
/// the live object: GetPath() + "com.Tavro.Quillon." + the class name.
namespace RecordHolder {

/// Sets `dataPath` to the record name and replaces `live` by the stored record. On failure
/// DataRader::Load throws RecordLoadError and `live` keeps the object it had.
template <rec::Record T>
void Load(T& live, std::string& dataPath) {
    dataPath = DataRader::RecordName(T::RecordName);
    live = DataRader::Load<T>(dataPath);
}

/// Writes `live` under the record name; false (and a log line) when it could not be saved.
template <rec::Record T>
bool Save(const T& live, std::string& dataPath) {
    dataPath = DataRader::RecordName(T::RecordName);
    return DataRader::Save(dataPath, live);
}

}  // namespace RecordHolder
