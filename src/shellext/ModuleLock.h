#pragma once

/// Keeps the library from being unloaded while it lives.
class CModuleLock
{
public:
    CModuleLock() { ++s_iCount; }
    CModuleLock(const CModuleLock&) : CModuleLock() {}
    CModuleLock& operator=(const CModuleLock&) = default;
    ~CModuleLock() { --s_iCount; }

    static bool bIsLocked() { return s_iCount > 0; }

private:
    static inline int s_iCount = 0;
};
