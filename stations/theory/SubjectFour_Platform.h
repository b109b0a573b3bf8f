#pragma once

#include "stations/theory/TeacherPlatform.h"

// The lectern of the safety-test hall.
class SubjectFour_Platform : public TeacherPlatform {
};
