#pragma once

/// Adjusts the desktop's style for the whole process: buttons leave room around a long text and carry no stock icons,
/// a number field shows its range after 200 ms, and a disabled field can still be read, since it often shows a value
/// that is in force.
void vSetLook();
