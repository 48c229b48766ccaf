// The tuning constants of one difficulty section of kbx.ini, under the names of their keys.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

namespace kbx {

// Every field starts at 0. Its type, int16_t, int32_t or float, decides which alternative of
// TuningField its entry in kTuningKeys holds.
struct Tuning {
  // kTuningKeys lists each of these 39 fields exactly once; a field added here without an entry
  // there has no key.
  int16_t PrgAPay = 0, PrgPay = 0, DesAPay = 0, DesPay = 0, QAAPay = 0, QAPay = 0;
  int32_t CurCash = 0;  // starting cash
  float QualExp = 0;
  int16_t TechSpeed = 0;
  float ActionBalance = 0, LogicBalance = 0, StrategyBalance = 0;
  int16_t BasePoints = 0;
  int16_t MaxTech = 0;  // starting technology ceiling
  float QualPtsMod = 0, TechPtsMod = 0;
  float PrgAnnounce = 0, DesAnnounce = 0;
  int16_t TechCash = 0;
  float BugsMod = 0;
  float PubAdvFee = 0;
  int32_t MinPrice = 0, MaxPrice = 0;
  float PrgBugsMod = 0;
  float KQual = 0;
  float KTech = 0;
  float PubCrc = 0;
  float QABugsMod = 0;
  int16_t SGenre = 0, SRepPub = 0, SPrice = 0, SQual = 0, STech = 0, SBugs = 0, SRating = 0;
  float NGFreq = 0;
  int16_t NPeople = 0;
  int16_t Maintenance = 0;
  float RepMod = 0;
};

using TuningField = std::variant<int16_t Tuning::*, int32_t Tuning::*, float Tuning::*>;

// One entry of kTuningKeys: the key's name, spelled as the member itself, and a pointer to that
// member. The variant alternative the pointer holds tells code going through the keys which type
// the field has.
struct TuningKey {
  std::string_view name;
  // Holds int16_t Tuning::*, int32_t Tuning::* or float Tuning::*, according to the member's
  // declared type; changing a member's type changes which alternative its entry takes.
  TuningField field;
};

// Every tuning key, in the order a new game reads them.
inline constexpr TuningKey kTuningKeys[] = {
    {"PrgAPay", &Tuning::PrgAPay},
    {"PrgPay", &Tuning::PrgPay},
    {"DesAPay", &Tuning::DesAPay},
    {"DesPay", &Tuning::DesPay},
    {"QAAPay", &Tuning::QAAPay},
    {"QAPay", &Tuning::QAPay},
    {"CurCash", &Tuning::CurCash},
    {"QualExp", &Tuning::QualExp},
    {"TechSpeed", &Tuning::TechSpeed},
    {"ActionBalance", &Tuning::ActionBalance},
    {"LogicBalance", &Tuning::LogicBalance},
    {"StrategyBalance", &Tuning::StrategyBalance},
    {"BasePoints", &Tuning::BasePoints},
    {"MaxTech", &Tuning::MaxTech},
    {"QualPtsMod", &Tuning::QualPtsMod},
    {"TechPtsMod", &Tuning::TechPtsMod},
    {"PrgAnnounce", &Tuning::PrgAnnounce},
    {"DesAnnounce", &Tuning::DesAnnounce},
    {"TechCash", &Tuning::TechCash},
    {"BugsMod", &Tuning::BugsMod},
    {"PubAdvFee", &Tuning::PubAdvFee},
    {"MinPrice", &Tuning::MinPrice},
    {"MaxPrice", &Tuning::MaxPrice},
    {"PrgBugsMod", &Tuning::PrgBugsMod},
    {"KQual", &Tuning::KQual},
    {"KTech", &Tuning::KTech},
    {"PubCrc", &Tuning::PubCrc},
    {"QABugsMod", &Tuning::QABugsMod},
    {"SGenre", &Tuning::SGenre},
    {"SRepPub", &Tuning::SRepPub},
    {"SPrice", &Tuning::SPrice},
    {"SQual", &Tuning::SQual},
    {"STech", &Tuning::STech},
    {"SBugs", &Tuning::SBugs},
    {"SRating", &Tuning::SRating},
    {"NGFreq", &Tuning::NGFreq},
    {"NPeople", &Tuning::NPeople},
    {"Maintenance", &Tuning::Maintenance},
    {"RepMod", &Tuning::RepMod},
};

}  // namespace kbx
