"""The help pages of the letters and the office's windows: registers, reminders, receipts."""
from helppage import *


def write():
    # ---------------------------------------------------------------- letters and office windows
    page(226, 'Letter Pad', [
        'A free letter on the firm\'s letterhead: the reference, the date, the addressee, the subject and the '
        'letter itself. Open a new one with <b>Letter Pad</b> on the <a href="66557.html">Survey Report tab</a>, or a '
        'saved one from the <a href="213.html">Open Survey Report</a> window (Letter Pad).'],
        [('How to write a letter', 'list', [
            'Fill in the reference number, the date and the addressee: name, address lines, city and state, '
            'and the person it is for (<b>Atn:</b>).',
            'Choose how it is sent (<b>Through :</b>, for instance Thro\' Courier) and any mark such as CONFIDENTIAL.',
            'Write the subject and the letter. <b>Stock letter</b> puts in a standard letter to start from.',
            'Save (Ctrl+S), then print (Ctrl+P) on the letterhead of <a href="209.html">Report Header Footer</a>. '
            'A letter never saved is not printed ("Save the letter before printing it.").']),
         ('Keys', 'keys', [F1] + RICH[:2] + REPORT_KEYS[:2] + [CTRLF4, CTRLTAB])],
        [(209, 'Report Header Footer'), (66557, 'Survey Report tab')])

    page(227, 'Outstanding Bill Report', [
        'The letter to an insurer\'s office that lists the survey-fee bills it has not paid yet. Open it with '
        '<b>OutStanding Bill</b> on the <a href="66560.html">View tab</a> or the recent pane.'],
        [('How to use it', 'list', [
            'Choose the <b>Insurer</b> and its <b>Office</b>; the letter is addressed to them.',
            'Pick a letter from the list, or press <b>New Letter</b>, and write its opening and closing text.',
            'Print (Ctrl+P): the letter with every unpaid bill of that office. <b>Delete</b> deletes the chosen '
            'letter after asking.']),
         ('Keys', 'keys', [F1] + RICH[:2] + REPORT_KEYS[:2] + [LISTENTER, CTRLF4, CTRLTAB])],
        [(233, 'Receipt Form'), (66560, 'View tab')])

    page(228, 'Survey Register', [
        'Prints the register of the survey reports made between two dates, for every insurer or for one insurer '
        'and office. Open it with <b>Survey Registers</b> on the <a href="66560.html">View tab</a>.'],
        [('How to use it', 'list', [
            'Choose the <b>FROM DATE</b> and <b>TO DATE</b>.',
            'Choose <b>All insurers</b>, or one <b>Company Name</b> and, if you like, one <b>Branch/Div. Address</b>.',
            'Press <b>Print</b>: the register opens in the print preview.']),
         ('Keys', 'keys', [F1, ESC, TAB])],
        [(229, 'Register Print'), (66560, 'View tab')])

    page(229, 'Register Print', [
        'Prints the register of the reports of a range of dates in the IRDA form (<b>Report option</b>). '
        'No ribbon button opens it in this version.'],
        [('How to use it', 'list', [
            'Choose the range (<b>From</b>, <b>To</b>) and the report option.',
            'Press <b>Print</b>: the register opens in the print preview.']),
         ('Keys', 'keys', [F1, ESC, TAB])],
        [(228, 'Survey Register'), (66560, 'View tab')])

    page(230, 'Report Submission Details', [
        'Records when each saved report was handed to the insurer, a note on it and whether it was entered into '
        'the insurer\'s hub system. Open it with <b>Report Submission</b> on the <a href="66561.html">Utility tab</a>, '
        'the recent pane or the print preview.'],
        [('How to use it', 'list', [
            'On the <b>Survey Report List</b> page choose which reports to show (all, outstanding or submitted) and '
            'narrow the list with a search word in the column of <b>Search Reports By</b>.',
            'Double-click a report, or press <b>Open</b>, to show its submission details on the second page.',
            'Tick <b>Submit Report</b>, set the <b>Date of Submision</b>, write the note and tick '
            '<b>Is Hub System report</b> where it applies; press <b>Save</b>.']),
         ('Keys', 'keys', [F1, ('Enter', 'In the list: opens the chosen report\'s details.'), TAB, CTRLTAB, CTRLF4])],
        [(231, 'Reminder'), (66561, 'Utility tab')])

    page(231, 'Reminder', [
        'Reminders on saved reports: a date, a subject and a text. The reminders that fall due are shown in the '
        'pop-up at start-up. Open the window with <b>Reminder</b> on the <a href="66561.html">Utility tab</a>.'],
        [('How to use it', 'list', [
            'Choose a report from the list of survey reports.',
            'Press <b>New</b>, set the <b>Reminder Date</b>, write the subject and the text and press <b>Save</b>.',
            'Tick <b>Close The Report</b> when the matter is done; closed reports have a list of their own.',
            '<b>Delete</b> deletes the chosen reminder after asking.']),
         ('Keys', 'keys', [F1, LISTENTER, ESC, TAB, CTRLTAB])],
        [(232, 'Show Reminder'), (66561, 'Utility tab')])

    page(232, 'Show Reminder', [
        'The reminders that are due, opened by a click on the pop-up that start-up shows when any are due.'],
        [('How to use it', 'list', [
            'The list shows each due reminder with its report, insurer, insured, date and subject.',
            'Tick a reminder to close it (after a question); <b>Don\'t Show Next Time</b> keeps the pop-up away '
            'until a reminder is due again.']),
         ('Keys', 'keys', [F1, LISTENTER, ('Esc', 'Closes the window.'), CTRLF4, TAB])],
        [(231, 'Reminder')])

    page(233, 'Receipt Form', [
        'Records a payment received against the survey-fee bills of one or more saved reports, as a rule one '
        'cheque from an insurer that settles several bills. Open it with <b>Receipt Form</b> on the '
        '<a href="66561.html">Utility tab</a> or <b>Bill receipt</b> in the recent pane.'],
        [('Receipt Form page', 'list', [
            'Find the reports whose bills are not settled in the <b>Survey Report Register</b> list (<b>Search By :</b> '
            'a column, then type a search word) and add them to the selected list.',
            'For each bill line enter the amount received; it may not be more than the bill ("Your Amount Is '
            'Greater Than Bill Amount !"). <b>Remove Row</b> takes a report off the receipt.',
            'Fill in the receipt date, the account name, bank, cheque number and date, TDS and the received '
            'amount; press <b>Save</b>. The reports on the receipt are marked paid.',
            '<b>New</b> starts another receipt; <b>Delete Receipt</b> deletes the receipt shown after asking and '
            'makes its bills outstanding again. Print (Ctrl+P) prints the receipt once saved.']),
         ('Receipt Register page', 'para', [
            'The stored receipts, with a search over any of their columns. Double-click a receipt to bring it back '
            'into the receipt page, where it can be changed and saved again or deleted.']),
         ('Keys', 'keys', [F1, ('Ctrl+S', 'Saves the receipt.'), ('Ctrl+P', 'Prints the receipt.'), LISTENTER, CTRLF4, TAB])],
        [(227, 'Outstanding Bill Report'), (66561, 'Utility tab')])
