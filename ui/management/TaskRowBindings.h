#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/OperationTable.h"

// The task panel's two row kinds (a task row and the big task at the panel's foot) carry the
// same widgets and buttons under the same names; their templates bind them through these.
template <class Row>
void BindTaskRowFields(engine::FieldVisitor& v, Row& row)
{
    v.field("txtDes", row.txtDes);
    v.field("txtReward", row.txtReward);
    v.field("btnGo", row.btnGo);
    v.field("btnGet", row.btnGet);
    v.field("btnDouble", row.btnDouble);
    v.field("txtProgress", row.txtProgress);
    v.field("imgProgress", row.imgProgress);
    v.field("tlgIcon", row.tlgIcon);
}

template <class Row>
void AddTaskRowOperations(engine::OperationTable<Row>& ops)
{
    ops.add("OnGoClick", &Row::OnGoClick);
    ops.add("OnGetClick", &Row::OnGetClick);
    ops.add("OnDoubleClick", &Row::OnDoubleClick);
}
