// What the game's rules read from kbx.ini and the name files while a game is played: the
// review phrases, the texts of a new game, the Hall of Fame year and lists, the difficulty in
// force and the names of people. Plain, read-only data: files/ reads it (content_file.h) and
// the session holds the current one, so no rule opens a file and a test builds it in memory.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/capacities.h"
#include "core/person_names.h"

namespace kbx {

inline constexpr int kHallOfFamePlaces = 10;

// The three difficulties' sections, in the order the game offers them.
inline constexpr std::string_view kDifficultySections[] = {"<EASY>", "<NORMAL>", "<HARD>"};

struct HallOfFameEntry {
  std::string holder;  // "Player/Firm", as kbx.ini has it
  std::string cash;    // as kbx.ini has it: empty when missing, perhaps not a number
  std::string career;  // the career's identity; empty when not known
};

// The Hall of Fame of one difficulty: its ten places, a missing one empty.
struct HallOfFameList {
  std::string section;  // "<NORMAL>" …, always with its angle brackets
  std::vector<HallOfFameEntry> places;
};

// The magazine reviews' phrases: the media section of kbx.ini (named by Media of <LOAD>).
struct ReviewPhrases {
  std::string itemNum;  // ItemNum as kbx.ini has it: the number of variants of every phrase
  // Every key of the section with its value ("Start1" → "…"); the first of a key twice wins.
  std::unordered_map<std::string, std::string> phrases;

  // The phrase of `key`, or the empty text when the section has none.
  const std::string& Phrase(const std::string& key) const;
};

// The text section (named by Text of <LOAD>): what a new game calls the publishers, the rival
// firms and the exhibitions (1-based, as the game's tables; a missing key is empty), and the
// magazine's title.
struct GameTexts {
  std::string magazine;  // Magazine, as kbx.ini has it; empty when missing
  std::string publishers[kPublisherCount + 1];
  std::string developers[kDeveloperCount + 1];
  std::string shows[kExpoCount + 1];
};

struct Content {
  std::string skill;   // Skill of <LOAD>: the difficulty section in force
  double hofYear = 0;  // HOFYear of <LOAD> as a number; 0 (never a Hall of Fame) when there is none
  ReviewPhrases review;
  GameTexts texts;
  // The Hall of Fame of each of the three difficulties and of the one in force.
  std::vector<HallOfFameList> hallOfFame;
  PersonNames names;  // from the name files of the game in play

  // The places of `section` ("NORMAL" and "<NORMAL>" alike), or none when it was not read.
  const std::vector<HallOfFameEntry>& PlacesOf(std::string_view section) const;
};

// The content in force, as the session holds it, with what files/ needs to tell whether the
// files changed since they were read and what the player has been told about them.
struct ContentHolder {
  std::shared_ptr<const Content> current;  // shared by copies of the game; null: never read
  // True when `current` was read from the files. Content built in memory (by a test) is not
  // read over until a new game reads the files.
  bool read = false;
  // What the files were when `current` was read (their identity, size and times, in a form
  // files/ compares); empty when they must be read again.
  std::string stamp;
  // What could not be read at the last reading, one sentence each, and those of them the
  // player has been told.
  std::vector<std::string> problems;
  std::vector<std::string> told;

  // The content in force; an empty one before the first reading.
  const Content& Current() const;
};

}  // namespace kbx
