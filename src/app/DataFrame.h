#pragma once

#include "app/DocTypes.h"
#include "framework/MDIChildWnd.h"

/// The frame of a data window. While it is active the main frame shows the Spectrum and DataProcess toolbars, the
/// second with the commands of its kind of data.
class CDataFrame : public CMDIChildWnd
{
public:
    explicit CDataFrame(DataType type) : m_dataType(type) {}

protected:
    void OnMDIActivate(bool bActivate) override;
    /// A window that opens while the main window is minimised gets a fixed place.
    void vSetContent(QWidget* pContent) override;

    /// A subclass for another kind of data sets this in its constructor.
    DataType m_dataType;
    /// False for a window that takes the workspace's placement even then.
    bool m_bFixedPlaceWhenMinimized = true;
};
