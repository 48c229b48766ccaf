/*
 * Tests the journal, which is a header followed by one line per record. A check value starts at
 * zero and is passed through JournalHeaderText and each JournalRecordText in file order.
 * SmallJournal builds a journal as the writer would, and ReadJournalText parses it back or refuses
 * it with a one-line error naming the file and the line. EscapeText must keep record text to one
 * line. JournalWriter appends to a real file, which must read back whole after every append, and
 * it must report rather than throw when it cannot write.
 */
#include "files/journal_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

// Every field gets a distinct value, so a swapped or dropped field shows on read-back; loadedSave
// stays unset, and the first test also sets it to cover both cases.
JournalHeader SomeHeader() {
  JournalHeader header;
  header.program = "1.0";
  header.career = "00ff";
  header.seed = 42;
  header.skill = "<HARD>";
  header.content = 0x0123456789abcdefull;
  return header;
}

// A small journal as the writer writes it: a week with a command and an answer, its digest,
// and the end of the career.
std::string SmallJournal(const JournalHeader& header = SomeHeader()) {
  // The check is carried through the header and then each record in order, so each line's text
  // depends on everything written before it.
  uint32_t check = 0;
  std::string text = JournalHeaderText(header, &check);
  WeekDigest digest{7, -300, 1, 2, 3};
  for (const JournalRecord& record :
       {JournalRecord{JournalKind::kCommand, 0, 5, "hire designer 2"},
        JournalRecord{JournalKind::kAnswer, 0, 9, "offer 1"},
        JournalRecord{JournalKind::kDigest, 1, 7, DigestText(digest)},
        JournalRecord{JournalKind::kEnd, 1, 7, std::string(kEndBankrupt)}})
    text += JournalRecordText(record, &check);
  return text;
}

TEST(JournalFileTest, AJournalReadsBackAsWritten) {
  Journal journal;
  std::string error;
  ASSERT_TRUE(ReadJournalText(SmallJournal(), "a.journal", journal, &error)) << error;
  EXPECT_EQ(journal.header.program, "1.0");
  EXPECT_EQ(journal.header.career, "00ff");
  EXPECT_EQ(journal.header.seed, 42u);
  EXPECT_EQ(journal.header.skill, "<HARD>");
  EXPECT_EQ(journal.header.content, 0x0123456789abcdefull);
  EXPECT_FALSE(journal.header.loadedSave.has_value());
  ASSERT_EQ(journal.records.size(), 4u);
  EXPECT_EQ(journal.records[0].text, "hire designer 2");
  EXPECT_EQ(journal.records[1].position, 9u);
  // The digest was written with first field 7 and is expected back as 0; the other four values
  // must come back unchanged.
  EXPECT_EQ(ParseDigest(journal.records[2].text), (WeekDigest{0, -300, 1, 2, 3}));
  EXPECT_TRUE(journal.Ended());

  JournalHeader loaded = SomeHeader();
  loaded.loadedSave = 99;
  ASSERT_TRUE(ReadJournalText(SmallJournal(loaded), "a.journal", journal, &error)) << error;
  EXPECT_EQ(journal.header.loadedSave, 99u);
}

// Each damage is refused with one line naming the file, the line and why.
TEST(JournalFileTest, DamagedJournalsAreRefusedNamingTheLine) {
  const std::string good = SmallJournal();
  // Returns the offset of the first byte of 1-based line n by skipping n-1 newlines; n of 1 gives
  // 0.
  const auto lineStart = [&](int n) {
    size_t at = 0;
    for (int i = 1; i < n; ++i) at = good.find('\n', at) + 1;
    return at;
  };
  std::string changed = good;
  changed[lineStart(8) + 5] = 'X';  // "hire designer" becomes something else
  std::string dropped = good;
  dropped.erase(lineStart(8), lineStart(9) - lineStart(8));
  uint32_t check = 0;
  std::string newer = JournalHeaderText(SomeHeader(), &check);
  const std::string newerFormat = std::to_string(kJournalFormat + 1);
  newer.replace(0, newer.find(" *"), "kbx-journal " + newerFormat);
  const struct {
    std::string contents;
    std::string error;
  } cases[] = {
      {"", "j.journal, line 1: the journal is empty"},
      {"hello\n", "j.journal, line 1: it is not a journal of this game"},
      {good.substr(0, good.size() - 4), "j.journal, line 10: the line is cut short"},
      {good.substr(0, good.size() - 1), "j.journal, line 10: the line is cut short"},
      {changed, "j.journal, line 8: the line was changed or a line before it is missing"},
      {dropped, "j.journal, line 8: the line was changed or a line before it is missing"},
      {newer, "j.journal, line 1: it was written by a newer version of the game (journal format " +
                  newerFormat + ")"},
      {good.substr(0, lineStart(4)), "j.journal, line 4: the header has no seed"},
  };
  for (const auto& c : cases) {
    Journal journal;
    std::string error;
    EXPECT_FALSE(ReadJournalText(c.contents, "j.journal", journal, &error));
    EXPECT_EQ(error, c.error);
  }
  // A line after the end record, checked as the writer would check it, is refused too.
  Journal journal;
  std::string error;
  // Reset so this second journal's chain starts from zero, as it does in SmallJournal.
  check = 0;
  std::string text = JournalHeaderText(SomeHeader(), &check);
  // Both records carry correct checks, so the only fault left is their order: a command written
  // after the end record.
  for (const JournalRecord& record : {JournalRecord{JournalKind::kEnd, 0, 0, "quit"},
                                      JournalRecord{JournalKind::kCommand, 0, 0, "endweek"}})
    text += JournalRecordText(record, &check);
  EXPECT_FALSE(ReadJournalText(text, "j.journal", journal, &error));
  EXPECT_EQ(error, "j.journal, line 8: a line follows the end of the career");
}

TEST(JournalFileTest, EscapedTextKeepsToOneLine) {
  // Cases cover empty text, a literal percent, a CR/LF pair, text that already looks escaped, and
  // non-ASCII bytes; each must escape without line breaks and unescape to itself.
  for (const std::string text : {"", "plain", "100%", "a\r\nb", "%0A", "Zürich"}) {
    const std::string escaped = EscapeText(text);
    EXPECT_EQ(escaped.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(UnescapeText(escaped), text);
  }
  // Unescaping refuses a bare percent, a percent with one character after it, the sequence %41,
  // and a raw line break.
  for (const char* bad : {"%", "%2", "%41", "a\nb"}) EXPECT_FALSE(UnescapeText(bad)) << bad;
}

// The writer appends line by line; what it wrote reads back whole at every moment.
TEST(JournalWriterTest, WritesLineByLineAndReadsBack) {
  test::TempFolder dir;
  JournalWriter writer;
  // Start writes the header; each Append must leave a file the reader accepts, holding one more
  // record than before.
  ASSERT_TRUE(writer.Start(dir / "c.journal", SomeHeader()));
  writer.Append(JournalRecord{JournalKind::kCommand, 0, 0, "endweek"});
  Journal journal;
  std::string error;
  ASSERT_TRUE(ReadJournal(dir / "c.journal", journal, &error)) << error;
  EXPECT_EQ(journal.records.size(), 1u);
  writer.Append(JournalRecord{JournalKind::kEvent, 1, 3, "save 1"});
  ASSERT_TRUE(ReadJournal(dir / "c.journal", journal, &error)) << error;
  EXPECT_EQ(journal.records.size(), 2u);
  EXPECT_FALSE(writer.Failed());
}

TEST(JournalWriterTest, AFolderThatCannotBeWrittenFailsWithoutThrowing) {
  test::TempFolder dir;
  JournalWriter writer;
  // The parent folder does not exist, so Start fails; the writer then stays failed with an error
  // text, and Append on it writes nothing.
  EXPECT_FALSE(writer.Start(dir / "missing" / "c.journal", SomeHeader()));
  EXPECT_TRUE(writer.Failed());
  EXPECT_FALSE(writer.Error().empty());
  writer.Append(JournalRecord{});  // nothing, and no crash
  // Writes to /dev/full always fail for lack of space, so Append must set Failed; the check runs
  // only where that device is writable.
  if (access("/dev/full", W_OK) == 0) {
    JournalWriter full;
    full.Start("/dev/full", SomeHeader());
    full.Append(JournalRecord{});
    EXPECT_TRUE(full.Failed());
  }
}

}  // namespace
}  // namespace kbx
