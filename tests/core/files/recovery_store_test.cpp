/*
 * Tests the recovery store, which keeps copies of open documents in a folder so a later program
 * can offer what an ended program left behind. Each store holds a lock in the folder while it
 * exists. Copies written under a live lock are that program's own, and once the store is destroyed
 * without discardAll they become leftovers for other stores. claim takes a leftover by renaming
 * its note, so only one program wins; release hands it back and discardLeftover deletes it.
 * Separate programs are imitated by several stores on one folder, and a program ends when its
 * store leaves scope.
 */
#include "core/fans/fan_database_doc.h"
#include "core/files/dct_file.h"
#include "core/files/model_file.h"
#include "core/files/recovery_store.h"
#include "core/model/flowmar_doc.h"
#include "support/models.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace flowmar {
namespace {

namespace fs = std::filesystem;

// A model with a fan and recognisable notepad text, so that a copy read back can be told apart
// from an empty document.
CFlowmarDoc editedModel() {
    CFlowmarDoc doc = testing::ductModel(1234, 0.85);
    testing::addTypicalFan(doc, 0);
    doc.notepadText = "an hour of typing";
    return doc;
}

// The id 7 given to write is the key by which the same store later replaces and discards the copy.
TEST(RecoveryStore, ACopyReadsBackAsTheDocumentAndGoesWhenDiscarded) {
    testing::TempFolder folder;
    RecoveryStore store(folder.path() / "recovery");
    ASSERT_TRUE(store.usable()) << store.lockError();
    const CFlowmarDoc doc = editedModel();
    // copyBytes gives both the bytes and whether they are JSON; here they are binary, so the copy
    // takes the ".dct" extension.
    const auto bytes = RecoveryStore::copyBytes(doc);
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(store
                    .write(7, RecoveryKind::DuctModel, bytes, "/home/eng/heading.dct",
                           "heading.dct", 1'700'000'000)
                    .ok());

    // ownCopies lists only the copies this store wrote under its own lock.
    const auto copies = store.ownCopies();
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(copies[0].originalFile, "/home/eng/heading.dct");
    EXPECT_EQ(copies[0].title, "heading.dct");
    EXPECT_EQ(copies[0].kind, RecoveryKind::DuctModel);
    EXPECT_EQ(copies[0].savedAt, 1'700'000'000);
    EXPECT_EQ(copies[0].copy.extension(), ".dct");
    // The copy is a model file of its own, equal byte for byte when written again.
    const FileRead<CFlowmarDoc> read = readModelFile(copies[0].copy);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.document->notepadText, "an hour of typing");
    EXPECT_FALSE(bytes.json);
    // The copy read back and written again in binary form gives the very bytes that were stored.
    EXPECT_EQ(ductFileBytes(*read.document), bytes.bytes);

    // A second write replaces the copy rather than adding one.
    ASSERT_TRUE(store
                    .write(7, RecoveryKind::DuctModel, bytes, "/home/eng/heading.dct",
                           "heading.dct", 1'700'000'005)
                    .ok());
    // Writing id 7 a second time, with a later time, leaves one copy rather than two.
    EXPECT_EQ(store.ownCopies().size(), 1U);
    store.discard(7);
    EXPECT_TRUE(store.ownCopies().empty());
    // Discarding removes the copy file itself, not just its listing.
    EXPECT_FALSE(fs::exists(copies[0].copy));
}

// The second store is built first, so it is running while the first one writes. Its leftovers stay
// empty until the first store's scope ends.
TEST(RecoveryStore, ALiveProgramsCopiesAreNoLeftoversADeadOnesAre) {
    testing::TempFolder folder;
    const fs::path recovery = folder.path() / "recovery";
    RecoveryStore second(recovery);
    CFanDatabaseDoc db;
    {
        RecoveryStore first(recovery);
        ASSERT_TRUE(first
                        .write(1, RecoveryKind::DuctModel, RecoveryStore::copyBytes(editedModel()),
                               "", "DuctData1", 100)
                        .ok());
        ASSERT_TRUE(first
                        .write(2, RecoveryKind::FanDatabase, RecoveryStore::copyBytes(db),
                               "/data/fans.fdb", "fans.fdb", 200)
                        .ok());
        EXPECT_TRUE(second.leftovers().empty()) << "the first program still runs";
        // The first program dies without a normal exit: its lock goes, its copies stay.
    }
    const auto leftovers = second.leftovers();
    ASSERT_EQ(leftovers.size(), 2U);
    // Newest first means ordering by the saved time: the fan database copy saved at 200 comes
    // before the model saved at 100.
    EXPECT_EQ(leftovers[0].kind, RecoveryKind::FanDatabase) << "newest first";
    EXPECT_EQ(leftovers[0].copy.extension(), ".fdb");
    EXPECT_EQ(leftovers[1].originalFile, "") << "a new model belongs to no file";
    EXPECT_TRUE(second.ownCopies().empty());
    // discardLeftover is static, since a leftover belongs to no running store; one of the two is
    // removed.
    RecoveryStore::discardLeftover(leftovers[0]);
    EXPECT_EQ(second.leftovers().size(), 1U);
}

// A program died and left one copy; two programs are then started on the same folder, and both
// are offered it.
class TwoProgramsOnOneLeftover : public ::testing::Test {
protected:
    // The inner scope plays a program that wrote one copy and died. The two live stores are then
    // built on the same folder, and each must see that copy as a leftover.
    void SetUp() override {
        {
            RecoveryStore dead(recovery);
            ASSERT_TRUE(dead.write(1, RecoveryKind::DuctModel,
                                   RecoveryStore::copyBytes(editedModel()), "/w/heading.dct",
                                   "heading.dct", 100)
                            .ok());
        }
        first.emplace(recovery);
        second.emplace(recovery);
        ASSERT_EQ(first->leftovers().size(), 1U);
        ASSERT_EQ(second->leftovers().size(), 1U);
        offered = first->leftovers()[0];
    }

    testing::TempFolder folder;
    fs::path recovery = folder.path() / "recovery";
    std::optional<RecoveryStore> first;
    std::optional<RecoveryStore> second;
    RecoveryCopy offered;
};

// Both programs start from identical descriptions of the one leftover; only the first claim
// succeeds.
TEST_F(TwoProgramsOnOneLeftover, OnlyOneClaimsItAndTheOtherNoLongerSeesIt) {
    RecoveryCopy mine = offered;
    RecoveryCopy theirs = offered;
    ASSERT_TRUE(first->claim(mine));
    EXPECT_NE(mine.note, offered.note) << "the claim renames the note";
    EXPECT_TRUE(fs::exists(mine.note));
    EXPECT_FALSE(fs::exists(offered.note));
    EXPECT_FALSE(second->claim(theirs)) << "claimed already";
    EXPECT_EQ(theirs.note, offered.note) << "a failed claim leaves the copy as it was";
    EXPECT_TRUE(second->leftovers().empty()) << "its claimer is running";
    EXPECT_TRUE(first->leftovers().empty()) << "a program never offers what it is doing";

    // The claimed copy still reads as the same document.
    EXPECT_TRUE(mine.readable());
    // The renamed note does not change the copy's contents.
    EXPECT_EQ(RecoveryStore::readCopy(mine).bytes, RecoveryStore::readCopy(offered).bytes);

    // Its restore failed: given back, the other program may have it.
    RecoveryStore::release(mine);
    // Release gives the note back its unclaimed name.
    EXPECT_EQ(mine.note, offered.note);
    ASSERT_EQ(second->leftovers().size(), 1U);
    theirs = second->leftovers()[0];
    ASSERT_TRUE(second->claim(theirs));
    RecoveryStore::discardLeftover(theirs);
    EXPECT_FALSE(fs::exists(offered.copy));
    EXPECT_TRUE(first->leftovers().empty());
    EXPECT_TRUE(second->leftovers().empty());
}

// A claim whose holder's lock is gone is offered again, under the claimed note name and with the
// same copy file.
TEST_F(TwoProgramsOnOneLeftover, AClaimLeftByAProgramThatEndedIsOfferedAgain) {
    fs::path claimedNote;
    {
        RecoveryStore restoring(recovery);
        RecoveryCopy copy = offered;
        ASSERT_TRUE(restoring.claim(copy));
        claimedNote = copy.note;
        EXPECT_TRUE(first->leftovers().empty());
        // Killed mid-restore: its lock goes, its claim stays.
    }
    for (std::optional<RecoveryStore>* program : {&first, &second}) {
        const std::vector<RecoveryCopy> again = (*program)->leftovers();
        ASSERT_EQ(again.size(), 1U);
        EXPECT_EQ(again[0].note, claimedNote);
        EXPECT_TRUE(again[0].readable()) << again[0].fault;
        EXPECT_EQ(again[0].title, "heading.dct");
        EXPECT_EQ(again[0].copy, offered.copy);
    }
    // Claimed afresh by one of the two, from the dead claim: still only one wins.
    RecoveryCopy mine = first->leftovers()[0];
    RecoveryCopy theirs = second->leftovers()[0];
    ASSERT_TRUE(second->claim(theirs));
    // The claim by second wins, so the claim by first fails and its leftovers become empty.
    EXPECT_FALSE(first->claim(mine));
    EXPECT_TRUE(first->leftovers().empty());
    RecoveryStore::release(theirs);
    EXPECT_EQ(theirs.note, offered.note) << "given back under its first name";
    EXPECT_EQ(first->leftovers().size(), 1U);
}

// Each round, a dead store adds a new leftover with id 2, so the offer holds it plus the one from
// SetUp. Index 0 is the newer one, and both threads claim it.
TEST_F(TwoProgramsOnOneLeftover, ClaimsRacingOnTwoThreadsHaveOneWinner) {
    // Each round a fresh leftover, claimed by both programs at once.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        {
            RecoveryStore dead(recovery);
            ASSERT_TRUE(dead.write(2, RecoveryKind::DuctModel,
                                   RecoveryStore::copyBytes(editedModel()), "", "DuctData2", 200)
                            .ok());
        }
        const std::vector<RecoveryCopy> offeredNow = first->leftovers();
        ASSERT_EQ(offeredNow.size(), 2U);
        RecoveryCopy forFirst = offeredNow[0];
        RecoveryCopy forSecond = offeredNow[0];
        // go is atomic so the spinning thread sees it change. secondWon is read only after join,
        // which orders the thread's write before that read.
        std::atomic<bool> go{false};
        bool firstWon = false;
        bool secondWon = false;
        std::thread racing([&] {
            while (!go) {
                std::this_thread::yield();
            }
            secondWon = second->claim(forSecond);
        });
        go = true;
        firstWon = first->claim(forFirst);
        racing.join();
        EXPECT_NE(firstWon, secondWon);
        // Discarding the winner's copy leaves only SetUp's leftover for the next round.
        RecoveryStore::discardLeftover(firstWon ? forFirst : forSecond);
        EXPECT_EQ(first->leftovers().size(), 1U) << "only the first leftover is left";
    }
}

// discardAll before the store is destroyed is the normal exit, so the next store finds no
// leftovers.
TEST(RecoveryStore, ANormalExitLeavesNoCopy) {
    testing::TempFolder folder;
    const fs::path recovery = folder.path() / "recovery";
    {
        RecoveryStore store(recovery);
        ASSERT_TRUE(store
                        .write(3, RecoveryKind::DuctModel, RecoveryStore::copyBytes(editedModel()),
                               "", "DuctData1", 1)
                        .ok());
        store.discardAll();
    }
    RecoveryStore next(recovery);
    EXPECT_TRUE(next.leftovers().empty());
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(recovery)) {
        ++files;
    }
    // The one file is the lock held by the next store.
    EXPECT_EQ(files, 1U) << "only the running program's own lock";
}

// The recovery path lies under a regular file, so its folder cannot be created. The store reports
// itself unusable, explains why, and refuses writes.
TEST(RecoveryStore, AFolderThatCannotBeWrittenKeepsNothingAndSaysWhy) {
    testing::TempFolder folder;
    const fs::path blocked = folder.path() / "file";
    { std::ofstream(blocked) << "x"; }
    RecoveryStore store(blocked / "recovery"); // a folder under a file cannot be made
    EXPECT_FALSE(store.usable());
    EXPECT_NE(store.lockError().find("Cannot keep recovery copies"), std::string::npos);
    EXPECT_FALSE(
        store.write(1, RecoveryKind::DuctModel, RecoveryStore::copyBytes(editedModel()), "", "x", 1)
            .ok());
}

} // namespace
} // namespace flowmar
