#pragma once

#include "controls/custom_button.h"
#include "framework/dialog.h"
#include "profiles/ql9_util.h"

enum class QL9_RESULT { AcceptAll = 1, RejectAll = 2, AcceptThisOne = 3, RejectThisOne = 4 };

// Asks whether a profile is to be synchronised with the remote-management feature. Whatever is not a
// Yes or a No within 30 seconds rejects this one profile.
class QL9_Dlg : public CDialog {
public:
    explicit QL9_Dlg(CWnd* parent = nullptr);

    // Sets the global event that stands for the answer.
    void SignalAnswer() const;

    bool PreTranslateMessage(MSG& message) override;

    // Names the profile, under the question.
    char m_szText[260] = {};

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    BOOL OnInitDialog() override;

private:
    bool AppliesToAll() const;
    void StartTimeOut() const;

    void OnYes();
    void OnNo();
    void OnDontAskClicked();
    void OnTimer();

    QL9_RESULT m_nAnswer = QL9_RESULT::RejectThisOne;
    [[no_unique_address]] QL9Utl m_util;
    CFont m_boldFont;
    CStatic m_stcText;
    CButton m_chkDontAsk;
    CCustomButton m_btnYes;
    CCustomButton m_btnNo;
};
