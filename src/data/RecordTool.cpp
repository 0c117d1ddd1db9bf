/*
 * Turns one command line into reading, checking, converting or writing record files. Run takes the
 * options out first, because they change process-wide settings and the resources directory that
 * the commands rely on, and hands the remaining words to one command function. File text becomes
 * XML in PlainXml and a typed record in ParseAs; ToXml and EncryptWithKey lead back to file form.
 * A command gives up by throwing Failure, which Run turns into a message and an exit code. The
 * check and build-resources commands collect their records in a RecordSet before the main round of
 * checks, so that one record can be compared with the others.
 */
#include "data/RecordTool.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "data/DataRader.h"
#include "data/RecordChecks.h"
#include "data/RecordRegistry.h"
#include "platform/crypto/Aes256Ecb.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kUsage =
    "usage: quillon-records [--key KEY] [--assets DIR] COMMAND ARGS\n"
    "  decrypt FILE                print the XML of a record file or shipped copy\n"
    "  encrypt IN.xml OUT          encrypt an XML file into record form\n"
    "  check FILE|DIR              check records (class from the file name)\n"
    "  resave CLASS IN OUT         read IN through the record store and write it again\n"
    "  build-resources SRC OUT     build shipped copies from SRC/<Class>.xml sources\n";

// Thrown to abandon the current work, with the complete message for the user as its text. Run
// catches it for a whole command; Check and BuildResources also catch it per file while loading,
// so that one bad file is counted and the rest are still read.
struct Failure {
    std::string text;
};

// The record class a file name stands for: "com.Tavro.Quillon.X", "com.Tavro.Quillon.X.xml" or
// "X.xml"; empty when it names none.
std::string ClassOfFile(const fs::path& file) {
    std::string name = file.filename().string();
    if (name.ends_with(".xml")) name.resize(name.size() - 4);
    if (name.starts_with(DataRader::RecordPrefix)) name.erase(0, DataRader::RecordPrefix.size());
    // A name the registry does not know gives an empty text, which is how a directory check passes
    // over unrelated files.
    return RecordRegistry::Has(name) ? name : std::string();
}

std::string ReadFile(const fs::path& file) {
    auto text = ql::AtomicFile::Read(file);
    if (!text) throw Failure{file.string() + ": cannot be read"};
    return *text;
}

// Judges by the first character after an optional byte order mark and white space, without
// parsing. Text that starts with "<" counts as XML even if it is malformed, so its faults are
// reported by the parser and not as a decryption failure.
bool LooksPlain(std::string_view text) {
    if (text.starts_with(rec::kByteOrderMark)) text.remove_prefix(rec::kByteOrderMark.size());
    text = rec::TrimXmlSpace(text);
    return text.starts_with('<');
}

// The size is tested here so that a missing or mistyped key gives a message about the key, not one
// about a damaged file. `file` serves only to begin that message.
std::string KeyOrFail(const std::string& file) {
    std::string key = DataRader::RecordKey();
    if (key.size() != ql::Aes256Ecb::kKeySize)
        throw Failure{file + ": no usable record key (set \"recordKey\" in settings.json or pass --key)"};
    return key;
}

// How a file of this name is read. The game's own files, saved ("com.Tavro.Quillon.X.xml") and
// shipped ("com.Tavro.Quillon.X"), are read as the game reads them: encrypted only, and only a
// saved file has the text before its first "<" dropped. Sources ("X.xml") may be plain XML.
enum class FileForm { Source, Saved, Shipped };

// The prefix is tested before the extension: "X.xml" is a Source although it ends in ".xml", and
// only a prefixed name is then split into Saved and Shipped.
FileForm FormOf(const fs::path& file) {
    const std::string name = file.filename().string();
    if (!name.starts_with(DataRader::RecordPrefix)) return FileForm::Source;
    return name.ends_with(".xml") ? FileForm::Saved : FileForm::Shipped;
}

// The XML of a record file, read by its form (see FormOf).
std::string PlainXml(const fs::path& file) {
    std::string text = ReadFile(file);
    const FileForm form = FormOf(file);
    if (LooksPlain(text)) {
        // A plain source is returned byte for byte, so the key is not needed and the UTF-8 repair
        // below does not apply to it.
        if (form == FileForm::Source) return text;
        throw Failure{file.string() + ": is plain XML; the game reads only encrypted record files under this name"
                                      " (encrypt it first, or name a source <Class>.xml)"};
    }
    auto plain = DataRader::DecryptWithKey(text, KeyOrFail(file.string()));
    if (!plain)
        throw Failure{file.string() + ": cannot be decoded and decrypted with the record key"
                                      " (damaged, cut short or written with another key)"};
    // Repairs the decrypted text in place; the result is ignored because replaced bytes do not
    // stop the read.
    rec::MakeValidUtf8(*plain);
    // A shipped copy keeps any text before its first "<", so such text reaches the parser. Saved
    // files and encrypted sources go on to have it cut off.
    if (form == FileForm::Shipped) return *plain;
    const size_t start = plain->find('<');
    if (start == std::string::npos) throw Failure{file.string() + ": its text holds no XML"};
    return plain->substr(start);
}

// Turns the registry's load error into a Failure, so callers have one exception type to handle. An
// unknown class gives nullptr instead of an exception, so callers that use the result directly
// must have checked the class name first.
std::unique_ptr<AnyRecord> ParseAs(const std::string& className, const std::string& xml, const fs::path& file) {
    try {
        return RecordRegistry::Parse(className, xml, file.string());
    } catch (const RecordLoadError& e) {
        throw Failure{e.what()};
    }
}

// Finds the line of a field by walking its path through a fresh parse of the same text. The walk
// stops at the deepest element that exists, so a field absent from the XML is reported at its
// nearest present parent, and an empty or unreadable path at the root element. Returns 0 when the
// text does not parse.
int LineOfPath(const std::string& xml, const std::string& path) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) return 0;
    pugi::xml_node node = doc.document_element();
    std::vector<rec::PathSegment> segments;
    std::string error;
    if (!path.empty() && rec::ParseFieldPath(path, segments, error)) {
        for (const auto& segment : segments) {
            pugi::xml_node next = node.child(segment.name.c_str());
            if (!next) break;
            node = next;
            if (segment.indexed) {
                // Only element children count towards the index, which starts at zero: index 2
                // picks the third element, whatever comments or text lie between.
                size_t i = 0;
                pugi::xml_node item;
                for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
                    if (c.type() != pugi::node_element) continue;
                    if (i++ == segment.index) {
                        item = c;
                        break;
                    }
                }
                if (!item) break;
                node = item;
            }
        }
    }
    return rec::LineOfOffset(xml, node.offset_debug());
}

// A record together with the XML it was parsed from, which Report needs for line numbers. Those
// lines count in the decrypted text, after any leading text was dropped, and not in the encrypted
// file.
struct Loaded {
    fs::path file;
    std::string xml;
    std::unique_ptr<AnyRecord> record;
};

// Reports the issues of one record; returns the number of failures.
int Report(const Loaded& l, const std::vector<CheckIssue>& issues, std::ostream& out) {
    // Builds lines such as "dir/X.xml:12: field MC: message". The line number is left out when it
    // is unknown or the issue has no field path. Warnings are printed with "note: " but not
    // counted, so they do not affect the exit code.
    int failures = 0;
    for (const auto& issue : issues) {
        std::string where = l.file.string();
        if (const int line = LineOfPath(l.xml, issue.fieldPath); line > 0 && !issue.fieldPath.empty())
            where.append(":").append(std::to_string(line));
        if (!issue.fieldPath.empty()) where.append(": field ").append(issue.fieldPath);
        out << where << ": " << (issue.warning ? "note: " : "") << issue.message << "\n";
        if (!issue.warning) ++failures;
    }
    return failures;
}

int Decrypt(const std::vector<std::string>& a, std::ostream& out) {
    if (a.size() != 1) throw Failure{"decrypt takes one FILE"};
    const fs::path file = a[0];
    const std::string text = ReadFile(file);
    // Goes straight to decryption and not through PlainXml, so the output shows the text as
    // stored: no bytes are repaired, nothing before the first "<" is dropped, and the file name
    // need not name a class.
    auto plain = DataRader::DecryptWithKey(text, KeyOrFail(file.string()));
    if (!plain)
        throw Failure{file.string() + ": cannot be decoded and decrypted with the record key"
                                      " (damaged, cut short or written with another key)"};
    out << *plain;
    if (!plain->ends_with('\n')) out << "\n";
    return 0;
}

int Encrypt(const std::vector<std::string>& a, std::ostream& out) {
    if (a.size() != 2) throw Failure{"encrypt takes IN.xml and OUT"};
    const fs::path in = a[0];
    const fs::path target = a[1];
    const std::string xml = ReadFile(in);
    // The parse only proves that the XML is well formed and locates the error if it is not. The
    // document is then discarded and the bytes of the input are encrypted unchanged, so layout and
    // comments survive and no record class is involved.
    pugi::xml_document doc;
    if (auto r = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8); !r)
        throw Failure{in.string() + ":" + std::to_string(rec::LineOfOffset(xml, r.offset)) +
                      ": not well-formed XML: " + r.description()};
    auto text = DataRader::EncryptWithKey(xml, KeyOrFail(in.string()));
    if (!text) throw Failure{in.string() + ": encryption failed"};
    if (!ql::AtomicFile::Write(target, *text + "\n")) throw Failure{target.string() + ": cannot be written"};
    out << "encrypted " << in.string() << " -> " << target.string() << "\n";
    return 0;
}

int Resave(const std::vector<std::string>& a, std::ostream& out) {
    if (a.size() != 3) throw Failure{"resave takes CLASS, IN and OUT"};
    const std::string& className = a[0];
    if (!RecordRegistry::Has(className)) throw Failure{"no record class \"" + className + "\""};
    const fs::path in = a[1];
    const fs::path target = a[2];
    // IN is read and parsed in full before OUT is written, so a bad input leaves OUT as it was,
    // and both may name the same file. Unlike Encrypt, what gets written is the record's own ToXml
    // text and not the input's layout.
    auto record = ParseAs(className, PlainXml(in), in);
    bool clean = true;
    const std::string xml = record->ToXml(&clean);
    auto text = DataRader::EncryptWithKey(xml, KeyOrFail(in.string()));
    if (!text) throw Failure{in.string() + ": encryption failed"};
    if (!ql::AtomicFile::Write(target, *text + "\n")) throw Failure{target.string() + ": cannot be written"};
    out << "resaved " << className << ": " << in.string() << " -> " << target.string()
        << (clean ? "" : " (characters a record cannot hold were replaced by U+FFFD)") << "\n";
    return 0;
}

// Records of the set being checked, with a fall-back for cross checks of a single file.
class RecordSet {
public:
    std::map<std::string, Loaded> byClass;
    std::vector<fs::path> fallbackDirs;

    // Looks in the checked set, then among earlier fall-back results, then on disk. The set comes
    // first so that a record added to it later wins over a cached result, even a cached nullptr.
    // The record stays owned by this object; nullptr means that none could be read.
    const AnyRecord* Find(std::string_view className) {
        auto it = byClass.find(std::string(className));
        if (it != byClass.end()) return it->second.record.get();
        auto cached = extra_.find(std::string(className));
        if (cached != extra_.end()) return cached->second.get();
        std::unique_ptr<AnyRecord> found;
        for (const auto& dir : fallbackDirs) {
            // Within a directory the shipped name is tried first, then the saved one, then the
            // source; an earlier directory wins over a later one.
            for (const std::string& name : {std::string(DataRader::RecordPrefix) + std::string(className),
                                            std::string(DataRader::RecordPrefix) + std::string(className) + ".xml",
                                            std::string(className) + ".xml"}) {
                const fs::path file = dir / name;
                std::error_code ec;
                if (!fs::is_regular_file(file, ec)) continue;
                try {
                    found = ParseAs(std::string(className), PlainXml(file), file);
                } catch (const Failure&) {
                    // A fall-back file that cannot be read is not reported, since it is not the
                    // file being checked; the search moves on to the next candidate.
                    found.reset();
                }
                if (found) break;
            }
            if (found) break;
        }
        // The pointer is taken before the move empties `found`. A failed search is stored too, as
        // nullptr, so the disk is not searched again for that class.
        auto* raw = found.get();
        extra_[std::string(className)] = std::move(found);
        return raw;
    }

private:
    std::map<std::string, std::unique_ptr<AnyRecord>> extra_;
};

int Check(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    if (a.size() != 1) throw Failure{"check takes one FILE or DIR"};
    const fs::path target = a[0];
    std::error_code ec;
    std::vector<fs::path> files;
    RecordSet set;
    if (fs::is_directory(target, ec)) {
        for (const auto& entry : fs::directory_iterator(target, ec))
            if (entry.is_regular_file() && !ClassOfFile(entry.path()).empty()) files.push_back(entry.path());
        // Directory order is unspecified, so sorting makes the output repeatable. It also settles
        // which file of a class is read first: "com.Tavro.Quillon.X" sorts before
        // "com.Tavro.Quillon.X.xml".
        std::sort(files.begin(), files.end());
        if (files.empty()) throw Failure{target.string() + ": holds no record files"};
    } else if (fs::is_regular_file(target, ec)) {
        if (ClassOfFile(target).empty())
            throw Failure{target.string() + ": the file name names no record class"
                                            " (expected com.Tavro.Quillon.<Class>[.xml] or <Class>.xml)"};
        files.push_back(target);
        // Only a single-file check gets fall-back directories, its own folder before the shipped
        // records. A directory is checked against its own contents alone.
        set.fallbackDirs = {target.has_parent_path() ? target.parent_path() : fs::path("."),
                            ql::Paths::ResourcesDirectory() / "records"};
    } else {
        throw Failure{target.string() + ": no such file or directory"};
    }

    int failures = 0;
    std::vector<std::string> order;
    for (const auto& file : files) {
        const std::string className = ClassOfFile(file);
        try {
            Loaded l{file, PlainXml(file), nullptr};
            l.record = ParseAs(className, l.xml, file);
            // The first file of a class keeps the place in the set that cross checks use. A
            // further one is checked here on its own and then dropped, and its failures still
            // count.
            if (set.byClass.count(className)) {
                err << file.string() << ": note: another file of class " << className << " was read first\n";
                failures += Report(l, CheckRecord(*l.record, [&](std::string_view c) { return set.Find(c); }), out);
                continue;
            }
            set.byClass.emplace(className, std::move(l));
            order.push_back(className);
        } catch (const Failure& f) {
            out << f.text << "\n";
            ++failures;
        }
    }
    // Runs after the loading loop so that cross checks see the whole set, whatever the file order.
    // `order` keeps the sequence in which files were read, which the map, sorted by class name,
    // would lose.
    for (const auto& className : order) {
        const Loaded& l = set.byClass.at(className);
        const auto issues = CheckRecord(*l.record, [&](std::string_view c) { return set.Find(c); });
        const int n = Report(l, issues, out);
        failures += n;
        if (n == 0) out << "ok " << l.file.string() << " (" << className << ")\n";
    }
    if (failures > 0) out << failures << " problem" << (failures == 1 ? "" : "s") << " found\n";
    return failures > 0 ? 1 : 0;
}

int BuildResources(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    if (a.size() != 2) throw Failure{"build-resources takes SRC and OUT"};
    const fs::path src = a[0];
    const fs::path dst = a[1];
    std::error_code ec;
    if (!fs::is_directory(src, ec)) throw Failure{src.string() + ": not a directory"};
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(src, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".xml") sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());

    int failures = 0;
    RecordSet set;
    for (const auto& file : sources) {
        // The stem must be the bare class name. The record prefix is not stripped here, so
        // "com.Tavro.Quillon.X.xml" counts as a failure, and so does any other .xml file that
        // names no class.
        const std::string className = file.stem().string();
        if (!RecordRegistry::Has(className)) {
            out << file.string() << ": the file name names no record class\n";
            ++failures;
            continue;
        }
        try {
            // Sources are parsed as they were read, with no decryption step, so here they have to
            // be plain XML.
            const std::string xml = ReadFile(file);
            set.byClass.emplace(className, Loaded{file, xml, ParseAs(className, xml, file)});
        } catch (const Failure& f) {
            out << f.text << "\n";
            ++failures;
        }
    }
    // Checks the whole set before anything is written: one failure in any source means that no
    // shipped copy is produced. With no fall-back directories set, a class without a loaded source
    // is simply not found.
    for (auto& [className, l] : set.byClass)
        failures += Report(l, CheckRecord(*l.record, [&](std::string_view c) { return set.Find(c); }), out);
    for (const auto& name : RecordRegistry::ClassNames())
        if (!set.byClass.count(name) && failures == 0)
            err << src.string() << ": note: no source for " << name << "; its shipped copy is not built\n";
    if (failures > 0) {
        out << failures << " problem" << (failures == 1 ? "" : "s") << " found; no shipped copy was written\n";
        return 1;
    }
    // The key is asked for only now, so sources can be checked and their problems listed without
    // one.
    const std::string key = KeyOrFail(src.string());
    for (auto& [className, l] : set.byClass) {
        bool clean = true;
        const std::string xml = l.record->ToXml(&clean);
        if (!clean) err << l.file.string() << ": note: characters a record cannot hold were replaced by U+FFFD\n";
        auto text = DataRader::EncryptWithKey(xml, key);
        // The shipped name is the prefix and the class with no extension, which is what FormOf
        // recognises as Shipped.
        const fs::path target = dst / (std::string(DataRader::RecordPrefix) + className);
        if (!text || !ql::AtomicFile::Write(target, *text + "\n")) throw Failure{target.string() + ": cannot be written"};
    }
    out << "built " << set.byClass.size() << " shipped records in " << dst.string() << "\n";
    return 0;
}
}  // namespace

int RecordTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> rest;
    // Every argument is scanned, so options may stand before or after the command. Help ends the
    // run at once.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        }
        if (a == "--key" || a == "--assets") {
            if (i + 1 >= args.size()) {
                err << a << " needs a value\n" << kUsage;
                return 2;
            }
            // The next argument is taken as the value whatever it looks like, so "--key --help" is
            // a bad key and not a call for help.
            const std::string& value = args[++i];
            if (a == "--key") {
                if (value.size() != 32 || value.find_first_not_of("0123456789") != std::string::npos) {
                    err << "--key needs 32 decimal digits\n";
                    return 2;
                }
                // The added quotes make the digits a JSON string; bare digits would read as a
                // number.
                ql::Settings::Override("recordKey", "\"" + value + "\"");
            } else {
                // The directory has to be set before the reload, because settings.json is read
                // from it.
                ql::Paths::SetResourcesDirectory(value);
                ql::Settings::Reload();
            }
            continue;
        }
        rest.push_back(a);
    }
    if (rest.empty()) {
        err << kUsage;
        return 2;
    }
    const std::string command = rest.front();
    const std::vector<std::string> params(rest.begin() + 1, rest.end());
    try {
        if (command == "decrypt") return Decrypt(params, out);
        if (command == "encrypt") return Encrypt(params, out);
        if (command == "check") return Check(params, out, err);
        if (command == "resave") return Resave(params, out);
        if (command == "build-resources") return BuildResources(params, out, err);
    } catch (const Failure& f) {
        // The argument-count messages are recognised by the word "takes" between spaces. They add
        // the usage text and exit with 2, other failures with 1, so a reworded message must keep
        // that word.
        const bool usage = f.text.find(" takes ") != std::string::npos;
        err << f.text << "\n";
        if (usage) err << kUsage;
        return usage ? 2 : 1;
    }
    err << "unknown command \"" << command << "\"\n" << kUsage;
    return 2;
}
