#pragma once

#include <string>

namespace orimanta::test {

enum class Fault {
    none,
    kill,         ///< just before the call
    killMidWrite, ///< half of the bytes get through
    diskFull,     ///< half of the bytes get through, and from then on files can only be removed
    oneIoError,
    deadDisk, ///< every call fails from then on
};

/// Stands between the whole test program, SQLite and Qt included, and the calls of the C library that
/// change files. A Process and its children share the disk that was made before them.
class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// Counts the calls from 0 and lets the fault strike at that one. A kill ends the process group.
    void arm(Fault fault, int call);
    void mend();

    bool hasStruck() const;
    /// A letter for each counted call: create, write, truncate, sync, link, rename or unlink.
    std::string calls() const;
};

} // namespace orimanta::test
