#include "support/FailingDisk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace ombrivel {

namespace {

// A file of the shim is the system's own file with other methods, which differ only in reading.
sqlite3_vfs shim;
sqlite3_vfs *systemDisk = nullptr;
const sqlite3_io_methods *systemMethods = nullptr;
sqlite3_io_methods shimMethods;
constexpr int pageSize = 4096;
sqlite3_int64 failingPage = 0;
int readsToFail = 0;
int journalOpensToFail = 0;

int failingRead(sqlite3_file *file, void *buffer, int size, sqlite3_int64 offset)
{
    const sqlite3_int64 start = (failingPage - 1) * pageSize;
    if (readsToFail > 0 && offset < start + pageSize && offset + size > start) {
        --readsToFail;
        return SQLITE_IOERR_READ;
    }
    return systemMethods->xRead(file, buffer, size, offset);
}

int openFile(sqlite3_vfs * /*vfs*/, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    if (journalOpensToFail > 0 && (flags & SQLITE_OPEN_MAIN_JOURNAL)) {
        --journalOpensToFail;
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    const int result = systemDisk->xOpen(systemDisk, name, file, flags, outFlags);
    if (result != SQLITE_OK || !file->pMethods || !(flags & SQLITE_OPEN_MAIN_DB))
        return result;
    if (!systemMethods) {
        systemMethods = file->pMethods;
        shimMethods = *systemMethods;
        shimMethods.xRead = failingRead;
    }
    if (file->pMethods == systemMethods)
        file->pMethods = &shimMethods;
    return result;
}

} // namespace

FailingDisk::FailingDisk()
{
    systemDisk = sqlite3_vfs_find(nullptr);
    shim = *systemDisk;
    shim.zName = "failing";
    shim.xOpen = openFile;
    readsToFail = 0;
    journalOpensToFail = 0;
    EXPECT_EQ(sqlite3_vfs_register(&shim, 1), SQLITE_OK);
}

FailingDisk::~FailingDisk()
{
    sqlite3_vfs_unregister(&shim);
    sqlite3_vfs_register(systemDisk, 1);
}

void FailingDisk::failReads(long long page, int count)
{
    failingPage = page;
    readsToFail = count;
}

void FailingDisk::failJournalOpens(int count)
{
    journalOpensToFail = count;
}

} // namespace ombrivel
