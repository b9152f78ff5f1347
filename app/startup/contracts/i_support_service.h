#pragma once

namespace Vantor {

/// Opens the support desk, and the maker's pages in the browser.
class ISupportService {
public:
    virtual ~ISupportService() = default;

    virtual void OpenPrivacy() = 0;
    virtual void OpenTermsOfService() = 0;
    virtual void OpenSupport(bool pressedOnLoading) = 0;
    virtual void OpenFAQ() = 0;
    virtual void OpenFanpage() = 0;
};

}  // namespace Vantor
