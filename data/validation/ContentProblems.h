#pragma once

#include "data/validation/ContentProblem.h"

#include <string>
#include <vector>

namespace GF {

// The problems and notes collected while checking content, in the order they were found.
class ContentProblems {
public:
    void Add(std::string file, std::string location, std::string message)
    {
        m_problems.push_back({std::move(file), std::move(location), std::move(message)});
    }
    void Note(std::string note) { m_notes.push_back(std::move(note)); }

    const std::vector<ContentProblem>& Problems() const { return m_problems; }
    const std::vector<std::string>& Notes() const { return m_notes; }
    bool Empty() const { return m_problems.empty(); }

private:
    std::vector<ContentProblem> m_problems;
    std::vector<std::string> m_notes;
};

}  // namespace GF
