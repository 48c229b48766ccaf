// Fuzzes the career's journal reader, with the input as it stands and with every line given
// the check the writer would give it, so the fuzzer reaches the header and the records behind
// the checks. A journal the game accepts
// keeps the promises of the format: written back, it reads again as the same journal, and its
// digests, commands and answers read as the replay will read them.
#include <cstdint>
#include <string>
#include <string_view>

#include "files/journal_file.h"
#include "fuzz/fuzz_support.h"
#include "sim/commands.h"
#include "sim/recorded_answers.h"

using kbx::fuzz::Check;

namespace {

// The input with the writer's check after every line.
std::string Checked(std::string_view text) {
  std::string out;
  uint32_t check = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    out += kbx::JournalLineText(line, &check);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  for (const std::string& contents : {std::string(raw), Checked(raw)}) {
    kbx::Journal journal;
    std::string why;
    if (!kbx::ReadJournalText(contents, "f.journal", journal, &why)) {
      Check(why.starts_with("f.journal, line ") && why.find('\n') == std::string::npos,
            "a refused journal says why in one line naming the file and the line");
      continue;
    }
    uint32_t check = 0;
    std::string again = kbx::JournalHeaderText(journal.header, &check);
    for (const kbx::JournalRecord& record : journal.records)
      again += kbx::JournalRecordText(record, &check);
    kbx::Journal reread;
    Check(kbx::ReadJournalText(again, "f.journal", reread, &why), "a journal written back reads");
    Check(reread.records.size() == journal.records.size(), "written back it keeps its records");
    for (const kbx::JournalRecord& record : journal.records) {
      if (record.kind == kbx::JournalKind::kDigest)
        Check(kbx::ParseDigest(record.text).has_value(), "an accepted digest reads");
      if (record.kind == kbx::JournalKind::kCommand)
        if (const auto command = kbx::ParseCommandLine(record.text))
          Check(kbx::CommandLine(*command) ==
                    kbx::CommandLine(*kbx::ParseCommandLine(kbx::CommandLine(*command))),
                "a command reads back to the same line");
      if (record.kind == kbx::JournalKind::kAnswer)
        if (const auto answer = kbx::ParseAnswerLine(record.text))
          Check(kbx::ParseAnswerLine(kbx::AnswerLine(*answer)).has_value(), "an answer reads back");
    }
  }
  return 0;
}
