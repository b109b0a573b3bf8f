/*
 * Registers the three exam panel classes in the type registry, each under its own class name.
 */
#include "ui/exam/ExamTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/exam/UIExamResult.h"
#include "ui/exam/UIGoExam1.h"
#include "ui/exam/UITest.h"

void registerExamTypes(engine::TypeRegistry& registry)
{
    registry.add<UIGoExam1>("UIGoExam1");
    registry.add<UIExamResult>("UIExamResult");
    registry.add<UITest>("UITest");
}
