#pragma once

#include "stations/theory/TeacherPlatform.h"

// The lectern of the subject-one hall.
class SubjectOne_Platform : public TeacherPlatform {
};
