#pragma once

namespace ombrivel {

/// Makes the disk under the data files fail to read a page, as a network share does while its server is away.
/// Only files opened while it lives are affected, and only one may exist at a time.
class FailingDisk
{
public:
    FailingDisk();
    ~FailingDisk();
    FailingDisk(const FailingDisk &) = delete;
    FailingDisk &operator=(const FailingDisk &) = delete;

    /// The next `count` reads of the page fail; those after them succeed again. Pages count from 1.
    void failReads(long long page, int count);
    /// The next `count` openings of a rollback journal fail, as on a share where another computer's journal
    /// is gone between the look for it and the opening.
    void failJournalOpens(int count);
};

} // namespace ombrivel
