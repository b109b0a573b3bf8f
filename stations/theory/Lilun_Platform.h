#pragma once

#include "stations/theory/TeacherPlatform.h"

// The lectern of the theory classroom.
class Lilun_Platform : public TeacherPlatform {
};
