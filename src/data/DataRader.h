#pragma once
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/RecordLoadError.h"
#include "data/RecordSelfCheck.h"
#include "data/RecordXml.h"

/// The record store. A record is kept as one file per record class in the data directory,
/// "<data>/com.Tavro.Quillon.<Class>.xml": the record's XML (RecordXml.h), UTF-8, encrypted with
/// AES-256 in ECB mode with PKCS#7 padding under the record key, Base64 encoded, one line and a
/// line feed. A record never saved on this device is read from its shipped copy,
/// "<resources>/records/com.Tavro.Quillon.<Class>", in the same encrypted form.
///
/// The record key and the second key are the settings "recordKey" and "textKey" (32 characters
/// each; their bytes are the AES key). Keys are never logged.
///
/// Safety: a file is replaced atomically (temporary file, flush, fsync, rename), so an
/// interruption leaves the old or the new record, never a missing or cut-short one. While an
/// engine runs, saves go through ql::SaveQueue: the frame does not wait for the disk, a record
/// saved several times in a frame is written once, and a load sees the newest save.
///
/// A saved file the game cannot use (unreadable, not decryptable, not a record of the class, or a
/// record that fails the game's own checks, RecordSelfCheck.h) is moved aside at once as
/// "<name>.corrupt-YYYYMMDD-HHMMSS" (nothing is lost), the shipped copy is used in its place, and
/// the player is told once in plain words which progress starts over and where the old file is
/// (ql::PlayerNotices). Before a save over an existing file, that file is parsed: one that does not
/// hold a whole record of the class is moved aside too instead of being overwritten.
///
/// Loads and saves work in buffers each thread keeps from one call to the next (about twice the
/// largest record file), so that reading a record asks the system for no memory.
///
/// Everything runs on the main thread (the disk writes of ql::SaveQueue on its writer).
class DataRader {
public:
    /// The prefix of every record name.
    static constexpr std::string_view RecordPrefix = "com.Tavro.Quillon.";

    /// The record-name prefix in front of RecordPrefix: empty.
    static std::string GetPath();
    /// The data directory followed by "/".
    static std::string GetInPath();
    /// GetPath() + RecordPrefix + the class name.
    static std::string RecordName(std::string_view className);

    /// Writes `record` under the record name `path` (e.g. "com.Tavro.Quillon.PlayerDb").
    /// Returns false, logs the reason and leaves the old file untouched when it cannot: no usable
    /// record key, a write error (reported once, see ql::DataWriteReport), or a damaged old file
    /// that could not be moved aside. Text with characters XML cannot hold is saved with U+FFFD in
    /// their place (and a warning).
    template <rec::Record T>
    static bool Save(const std::string& path, const T& record) {
        bool clean = true;
        Buffers work;
        rec::WriteXml(work->plain, record, &clean);
        return SaveXml(path, T::RecordName, work->plain, clean, &HoldsWhole<T>);
    }

    /// Reads the record `path`: the saved file when it exists and the game can use it (everything
    /// before the first "<" of its text is dropped; the record must pass SelfCheckFailure), else
    /// the shipped copy. A saved file it cannot use is moved aside and told about (see above).
    /// Throws RecordLoadError (after one log line naming the file) when there is no usable record
    /// key, or when the shipped copy is needed and cannot be read as a T.
    template <rec::Record T>
    static T Load(const std::string& path) {
        FinishPendingChange();
        if (SavedFileExists(path)) {
            std::string problem;
            {
                Buffers loaded;
                if (ReadSavedText(path, *loaded, problem)) {
                    try {
                        T record = rec::FromXml<T>(loaded->Xml());
                        problem = SelfCheckFailure(record);
                        if (problem.empty()) {
                            RememberWhole(loaded->file, loaded->textHash);
                            return record;
                        }
                    } catch (const rec::RecordFormatError& e) {
                        problem = e.Describe();
                    }
                }
            }
            SetAside(path, T::RecordName, problem);
        }
        return ReadShipped<T>(path);
    }

    /// Reads the saved file of `path` (or, when there is none, the shipped copy) as a T without the
    /// game's checks and without moving anything aside; throws RecordLoadError when it cannot.
    /// For tools and tests that look at what a file holds.
    template <rec::Record T>
    static T Read(const std::string& path) {
        Buffers loaded;
        ReadPlainText(path, *loaded);
        try {
            return rec::FromXml<T>(loaded->Xml());
        } catch (const rec::RecordFormatError& e) {
            throw FormatFailure(*loaded, e);
        }
    }

    /// AES with the record key, then Base64; nullopt on any error.
    static std::optional<std::string> Encrypt(std::span<const std::uint8_t> bytes);
    /// Base64 decoding, AES decryption with the record key, UTF-8 decoding; nullopt on any error.
    static std::optional<std::string> Decrypt(std::string_view text);
    /// UTF-8 text encrypted with the second key, then Base64; nullopt on any error.
    static std::optional<std::string> Encrypt(std::string_view text);
    /// AES decryption of raw cipher bytes with the record key, UTF-8 decoding; nullopt on error.
    static std::optional<std::string> Decrypt(std::span<const std::uint8_t> bytes);
    /// Reads a stream to its end, 4096 bytes at a time.
    static std::vector<std::uint8_t> ReadAllBytes(std::istream& in);

    // -- Lower level: the record tool, the registry and tests use these. ----------------------

    static std::filesystem::path SavedFilePath(const std::string& path);
    static std::filesystem::path ShippedFilePath(const std::string& path);
    /// The record key setting; empty when missing. A usable key has exactly 32 bytes.
    static std::string RecordKey();
    static std::string TextKey();
    /// AES-256-ECB/PKCS#7 of `bytes` under `key`, Base64 encoded; nullopt on error.
    static std::optional<std::string> EncryptWithKey(std::string_view bytes, std::string_view key);
    /// Base64 decoding and AES-256-ECB/PKCS#7 decryption under `key` (no UTF-8 step).
    static std::optional<std::string> DecryptWithKey(std::string_view text, std::string_view key);
    /// Parses record XML as a T; throws RecordLoadError naming `source`.
    template <rec::Record T>
    static T ParseXml(std::string_view xml, const std::string& source) {
        try {
            return rec::FromXml<T>(xml);
        } catch (const rec::RecordFormatError& e) {
            throw RecordLoadError(source, e.reason(), e.line(), e.fieldPath());
        }
    }
    /// Whether `xml` holds a whole record of the class (the test before a save over a file).
    using WholeTest = bool (*)(std::string_view xml);
    /// Encrypts record XML and writes the record file (see Save). `whole` judges the file being
    /// replaced; without it, any file that decrypts counts as whole.
    static bool SaveXml(const std::string& path, std::string_view className, const std::string& xml, bool clean = true,
                        WholeTest whole = nullptr);
    /// Notes that the saved file `file` holds a whole record while its text hashes to `textHash`.
    static void RememberWhole(const std::string& file, size_t textHash);
    /// Forgets which saved files failed to load in this process (tests).
    static void ForgetDamagedFiles();
    /// Whether a saved file of the record name exists (or cannot be looked at).
    static bool SavedFileExists(const std::string& path);
    /// The words the player is told when the saved file of the class had to be set aside:
    /// "your profile (gold, gems, energy and campaign progress)".
    static std::string WhatStartsOver(std::string_view className);

private:
    /// A record file's text and its plain text, in memory kept from one load to the next (a load
    /// neither asks the system for memory nor touches fresh pages).
    struct PlainText {
        std::string text;   // the file's text
        std::string plain;  // its decrypted bytes; the XML begins at `start`
        std::size_t start = 0;
        std::string file;
        bool saved = false;   // from the saved file (not the shipped copy)
        size_t textHash = 0;  // of the saved file's text
        std::string_view Xml() const { return std::string_view(plain).substr(start); }
    };
    /// This thread's PlainText while in scope; a load within a load gets one of its own.
    class Buffers {
    public:
        Buffers();
        ~Buffers();
        Buffers(const Buffers&) = delete;
        Buffers& operator=(const Buffers&) = delete;
        PlainText& operator*() { return *held_; }
        PlainText* operator->() { return held_; }

    private:
        /// Buffers of loads that have finished, kept for the next.
        static std::vector<std::unique_ptr<PlainText>>& Spare();
        PlainText* held_;
    };
    static void ReadPlainText(const std::string& path, PlainText& out);
    /// A claim or purchase that a kill cut short is finished before any record is read
    /// (RecordBatch's journal).
    static void FinishPendingChange();
    static RecordLoadError FormatFailure(const PlainText& plain, const rec::RecordFormatError& e);
    /// Reads and decrypts the saved file into `out`; false with the reason in `problem` when it
    /// cannot be read or decrypted. Throws RecordLoadError when no usable record key is set (not
    /// the file's fault).
    static bool ReadSavedText(const std::string& path, PlainText& out, std::string& problem);
    /// Moves the saved file aside, logs one line and tells the player (see the class comment).
    static void SetAside(const std::string& path, std::string_view className, const std::string& problem);
    template <rec::Record T>
    static T ReadShipped(const std::string& path) {
        Buffers loaded;
        ReadShippedText(path, *loaded);
        try {
            return rec::FromXml<T>(loaded->Xml());
        } catch (const rec::RecordFormatError& e) {
            throw FormatFailure(*loaded, e);
        }
    }
    static void ReadShippedText(const std::string& path, PlainText& out);
    template <rec::Record T>
    static bool HoldsWhole(std::string_view xml) {
        try {
            (void)rec::FromXml<T>(xml);
            return true;
        } catch (const rec::RecordFormatError&) {
            return false;
        }
    }
};
