// The display forms of the rating tables and of the monthly award, which need no scene.
#pragma once

#include <string>
#include <vector>

namespace KorvelithGo::RatingRules {

/// A score in two texts: the whole part with a literal comma, and the first decimal digit. The sign is written once,
/// before the whole part, so that -1.5 reads "-1," and "5", and -0.5 reads "-0," and "5".
struct ScoreParts {
    std::string integer, afterDot;
};
ScoreParts SplitScore(float score);

/// Below 1000 the plain number, else whole thousands or millions, with one decimal below 10: 1500 gives "1.5K",
/// 1050 "1K", 12345 "12K", 2500000 "2.5M".
std::string ShortNumber(int number);

/// The index of the last row of that nickname, 0 when none has it.
int OwnRowIndex(const std::vector<std::string>& nicknames, const std::string& myNickname);
/// Where the list starts scrolled: 1 is the top.
float OwnRowScroll(int ownIndex, int rows);

/// The key of the month's name; the index counts from 0 for January and wraps every twelve.
std::string MonthKey(int month);

} // namespace KorvelithGo::RatingRules
