#pragma once

namespace ql {

/// In a web page the data folder is kept in the browser's IndexedDB: files live in memory and are copied
/// there by a sync, in one database transaction, so a reload or a closed tab finds either the files before
/// a sync or the files after it, never half of one. Elsewhere the files are on disk and this does nothing.
class BrowserStorage {
public:
    /// A file of the data folder was replaced, renamed or removed: sync soon (once per burst of changes;
    /// a change during a sync brings one more).
    static void FilesChanged();
};

}  // namespace ql
