#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Crownspire::Services {

struct WordList {
  /// Bad only as whole words, so that an innocent word may contain one.
  std::vector<std::string> Words;
  /// Bad wherever they stand: unmistakable stems, and the words of scripts that have no blanks.
  std::vector<std::string> Fragments;
  /// What makes "name.ending" a web address.
  std::vector<std::string> DomainEndings;
};

/// Keeps insults, web addresses and shouting out of what players write. It ignores case and look-alike digits.
class WordFilter {
 public:
  static constexpr int MaxPunctuationRun = 3;

  explicit WordFilter(const WordList& list);

  /// Bad words and domains become as many asterisks, and longer runs of punctuation are shortened.
  std::string ReplaceAll(std::string_view text) const;

 private:
  void MaskDomains(std::u32string& text) const;
  void MaskWords(std::u32string& text) const;
  void MaskFragments(std::u32string& text) const;

  std::set<std::u32string> words_;
  std::set<std::u32string> fragments_;
  std::set<std::u32string> domainEndings_;
};

}  // namespace Crownspire::Services
