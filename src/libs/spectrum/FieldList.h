#pragma once

#include "libs/graph/TextTable.h"

#include <QTreeWidget>

/// Labels with their values, for reading only. A row of one cell is a heading.
class CFieldList : public QTreeWidget
{
public:
    explicit CFieldList(const STextTable& fields = {});

    void vShow(const STextTable& fields);
};
