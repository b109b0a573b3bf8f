/*
 * Builds a person's record from a model name and turns a used record back into a blank one, each
 * time with a password obtained from GameManager.
 */
#include "simulation/student/StudentData.h"

#include "data/DataTableExtension.h"
#include "simulation/GameManager.h"

#include <stdexcept>

StudentData::StudentData(std::string id) : Id(std::move(id)), Password(GameManager::GetPassword())
{
    // Reads the member, because the parameter id has already been moved from.
    Sex = SexOf(Id);
}

void StudentData::ResetData()
{
    SubjectOneSpeed = SubjectTwoSpeed = SubjectThreeSpeed = SubjectFourSpeed = 0.f;
    Period = 0.f;
    // Zero, not the 50 a default record starts with.
    Repletion = 0.f;
    IsPassSubjectOne = IsPassSubjectTwo = IsPassSubjectThree = IsPassSubjectFour = false;
    HasPayOne = HasPayTwo = HasPayThree = HasPayFour = false;
    Password = GameManager::GetPassword();
}

int StudentData::SexOf(std::string_view modelName)
{
    const std::size_t first = modelName.find('_');
    if (first == std::string_view::npos) return -1;
    std::string_view rest = modelName.substr(first + 1);
    rest = rest.substr(0, rest.find('_'));
    try {
        return GF::DataTableExtension::ParseInt(rest);
    } catch (const std::invalid_argument&) {
        return -1;
    }
}
