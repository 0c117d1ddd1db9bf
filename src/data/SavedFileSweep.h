#pragma once

/// What the game does with its data directory when it starts, before the first scene:
/// - removes the temporary files a killed run left beside the records and the preferences
///   ("<file>.tmp", see ql::AtomicFile), which would otherwise stay for good;
/// - tries a write, so that a folder it cannot write to is told about at once (DataWriteReport);
/// - loads every saved record once, so that a file the game cannot use is set aside and told
///   about on the title screen rather than when some screen first needs it (DataRader::Load).
class SavedFileSweep {
public:
    /// Returns the number of temporary files removed.
    static int Run();
};
