/*
 * Holds a single instance of each rule set, looks one up by the Rules setting, and lists their
 * names.
 */
#include "rules/RuleSet.h"

#include "model/ScoreKeeper.h"
#include "model/Settings.h"
#include "rules/BestOfThreeRules.h"
#include "rules/ClassicRules.h"
#include "rules/RulesHost.h"

namespace {

const TClassicRules Classic;
const TBestOfThreeRules BestOfThree;
// This order is the order of lookup and of RuleSetNames, with classic first.
const TRuleSet* const RuleSets[] = {&Classic, &BestOfThree};

}  // namespace

void TRuleSet::ApplyPenaltyCounting(TRulesHost& Host) const {
  Host.ScoreMgr().SetPenaltyIncrement(PenaltyIncrement(Host.Config()));
  Host.ScoreMgr().SetShowPenaltyTotal(ShowPenaltyTotal(Host.Config()));
}

const TRuleSet& RuleSetOf(const TSettings& Config) {
  const QString Name = Config.Rules.trimmed();
  for (const TRuleSet* Rules : RuleSets) {
    if (Name.compare(Rules->Name(), Qt::CaseInsensitive) == 0) return *Rules;
  }
  // Empty or unknown text falls back to the classic rules.
  return Classic;
}

QStringList RuleSetNames() {
  QStringList Names;
  for (const TRuleSet* Rules : RuleSets) Names.append(Rules->Name());
  return Names;
}
