#pragma once
// Reads the rule lines that a conversion's header lists under its "With ..."
// headings, so that a test can replay every one.
#include <fstream>
#include <regex>
#include <string>
#include <vector>

struct HeaderRule {
    std::string separator;  // of the "With "s":" heading above the line (UTF-8)
    std::string left;   // the rule's two sides, as the line pattern captures them
    std::string right;
    int line;
};

// Every line of the header that matches rule (a pattern with two groups) after
// a heading; an empty result means the header or its rules were not found.
inline std::vector<HeaderRule> ReadHeaderRules(const char* path, const std::regex& rule) {
    std::ifstream header(path);
    // "s" is one character in UTF-8, a remark may follow it in brackets.
    const std::regex heading(R"re(^// With "([^"]+)"( \(.*\))?:\s*$)re");
    std::vector<HeaderRule> rules;
    std::string separator;
    std::string line;
    for (int number = 1; std::getline(header, line); ++number) {
        std::smatch m;
        if (std::regex_match(line, m, heading)) {
            separator = m[1].str();
        } else if (!separator.empty() && std::regex_match(line, m, rule)) {
            rules.push_back({separator, m[1], m[2], number});
        }
    }
    return rules;
}
