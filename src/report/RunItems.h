#pragma once

#include "libs/device/Conditions.h"

class CDDEReport;
struct CRunConditions;

/// Sets the items that every mode takes from its run: operator, instrument and accessory, and the measuring
/// conditions, which are rows made for ConditionsFor::Record.
void vSetRunItems(CDDEReport& record, const CRunConditions& run, const ConditionRowList& conditions);
