#pragma once
// The pieces the relationship finder is built of: the near family of a person, the words for
// sexes, and the two ways through marriages (the close in-laws and the longer chains).

#include <string>
#include <vector>

#include "store/data_set.h"

namespace kledg::relate_parts {

// Live parents (father first), children in marriage order and spouses; each person once.
std::vector<int> parents_of(const DataSet& data, int rin);
std::vector<int> children_of(const DataSet& data, int rin);
std::vector<int> spouses_of(const DataSet& data, int rin);

std::string sex_of(const DataSet& data, int rin);
// man for "M", woman for "F", else either.
std::string sexed(const std::string& sex, const char* man, const char* woman, const char* either);
std::string spouse_word(const std::string& sex);

// A marriage that joins them closely, named with its standard word and the path in words:
// "husband", "daughter-in-law (son's wife)", "stepmother (father's wife)", "brother-in-law
// (sister's husband)", "stepbrother (mother's husband's son)". False when none does.
bool close_marriage(const DataSet& data, int first, int second, std::string* words,
                    std::vector<int>* path);

// The shortest way from first to second through at most kMostMarriagesBetween marriages, as
// words read from the second ("wife's brother's wife"). False when there is none.
bool marriage_chain(const DataSet& data, int first, int second, std::string* words,
                    std::vector<int>* path);

}  // namespace kledg::relate_parts
