#!/usr/bin/env python3
"""Writes the help pages of data/help: one page per window, named by its help context number
(src/app/HelpContexts.cpp), one per ribbon tab (tab id + 65536) with an anchor per command
("c" + command id), and the contents page index.html. Edit the texts here and run
    python3 tools/helppages/make_help_pages.py data/help
"""
import os, sys

import helppage
from helppage import esc
import office_pages, office_window_pages, report_pages, tool_window_pages

helppage.OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'data', 'help')
OUT = helppage.OUT
for pages in (office_pages, report_pages, office_window_pages, tool_window_pages):
    pages.write()

# ---------------------------------------------------------------- contents
groups = [
    ('Getting started', [
        (139, 'Main window', 'the ribbon, the program menu, Options and the keys of the main window'),
        (215, 'Recent Survey Reports pane', 'the reports you worked on last'),
        (213, 'Open Survey Report', 'finding and opening a saved report')]),
    ('The ribbon', [
        (66557, 'Survey Report tab', 'open, save, print and close; new reports'),
        (66558, 'Edit tab', 'clipboard, bold, italic, underline, spelling, font and alignment'),
        (66559, 'Master Files tab', 'the lists every report draws from'),
        (66560, 'View tab', 'bills and registers'),
        (66561, 'Utility tab', 'letterhead, settings and the auto-correct library'),
        (66562, 'Window tab', 'arranging the report windows'),
        (66543, 'Help tab', 'these pages and the version')]),
    ('Survey reports', [
        (111, 'Final report', 'the window of a motor final survey report and its Final tab'),
        (64, 'Final report: Assessment tab', 'parts and labour, taxes, add/less values, summary'),
        (65, 'Final report: R/T/N/C Basis tab', 'repair, total, net and cash loss basis'),
        (66, 'Final report: Bill Check tab', 'the repairer\'s final bill checked against the assessment'),
        (191, 'Final report: End Remark and Attach Letter tabs', 'the closing remark and the covering letter'),
        (171, 'Spot report', 'the window of a motor spot survey report and its Spot tab'),
        (16, 'Spot report: Spot Damages tab', 'the damages found at the spot'),
        (57, 'Spot report: End Remark tab', 'the closing remark and the enclosures'),
        (185, 'Spot report: Attach Letter tab', 'the covering letter'),
        (6, 'Theft opinion', 'the opinion on the market value of a stolen vehicle'),
        (71, 'Theft opinion: Continue tab', 'its number, particulars and description'),
        (134, 'Investigation report', 'the window of an investigation report and its report text'),
        (73, 'Investigation report: Details tab', 'the number, heading, particulars and findings'),
        (67, 'Re-inspection report', 'the window of a re-inspection report and its first tab'),
        (68, 'Re-inspection report: Finding of Reinspection tab', 'what was found on each part'),
        (69, 'Re-inspection report: Report Header And Conclusion tab', 'the heading and the conclusion'),
        (27, 'Attach Photos tab', 'the photographs of a report'),
        (2, 'Survey Bill tab', 'the survey fee bill of a report')]),
    ('Miscellaneous, engineering and fire reports', [
        row for kind, load, active, tabs in report_pages.MISC_KINDS for row in (
            [(load, f'{kind} report', ('the window of an ' if kind[0] in 'AEIOU' else 'the window of a ') + f'{kind.lower()} report' + ('' if tabs[0] != load else ' and its first tab'))]
            + ([(active, f'{kind} report: the window', 'while you work in it')] if active != load else [])
            + ([(tabs[0], f'{kind} report: {kind} tab', 'the heading, number and details')] if tabs[0] not in (load, 122) else [])
            + [(tabs[1], f'{kind} report: Continue Sheet 2 tab', 'the account of the loss under headings'),
               (tabs[2], f'{kind} report: Assessment tab', 'the loss and its adjustment'),
               (tabs[3], f'{kind} report: Remark tab', 'the closing remark')])]),
    ('Valuation letters', [
        (145, 'Motor valuation letter', 'a vehicle valued item by item'),
        (76, 'Motor valuation letter: Change Format tab', 'the format new letters are laid out from'),
        (225, 'Machine Valuation', 'items of machinery valued for an addressee')]),
    ('Letters and office registers', [
        (226, 'Letter Pad', 'a free letter on the letterhead'),
        (227, 'Outstanding Bill Report', 'the letter of the unpaid bills of an office'),
        (233, 'Receipt Form', 'payments received against the fee bills, and their register'),
        (230, 'Report Submission Details', 'when each report was handed in'),
        (231, 'Reminder', 'reminders on reports'),
        (232, 'Show Reminder', 'the reminders that are due'),
        (228, 'Survey Register', 'the register of the reports of a period'),
        (229, 'Register Print', 'the IRDA register of a range of dates')]),
    ('Master files', [
        (133, 'Company Address Master: Company Master', 'the insurance companies'),
        (13, 'Company Address Master: DIV / Branch Address', 'the offices of each company'),
        (201, 'Repairer [Place of Survey] Master', 'garages and repairers'),
        (202, 'Make Model', 'vehicle makes and models'),
        (203, 'Spot Heading Master', 'spot survey headings and sentences'),
        (204, 'Misc/ Eng/ Fire Heading', 'headings of non-motor reports'),
        (205, 'Add Edit Remark Master', 'standard remarks'),
        (206, 'Part Labour Shedule', 'parts, labour and their rates'),
        (207, 'Assessment Remark Master', 'remarks and damages of the assessment'),
        (208, 'Policy Heading', 'the report headings of each kind of survey'),
        (220, 'Group Master', 'groups of the valuation reports'),
        (221, 'Assessment group', 'groups of the motor assessment'),
        (222, 'Surveyor Master', 'the firm\'s surveyors'),
        (223, 'List Master', 'entries of a drop-down list')]),
    ('Settings and the letterhead', [
        (209, 'Report Header Footer', 'the firm\'s letterhead on reports and bills'),
        (210, 'Settings Option', 'auto-save, auto-correct, spelling and print fonts'),
        (211, 'Auto-Correct Library', 'words replaced as you type'),
        (216, 'Spot Final Fields Setting', 'the first page of final and spot reports')]),
    ('Writing text', [
        (218, 'Zoom editor', 'a large window for a long text (F2)'),
        (217, 'Default library', 'the standard text of a box (F5)'),
        (219, 'Confirmation Alert Message', 'questions before a step that cannot be undone')]),
    ('Tools and the windows reports open', [
        (234, 'Database Backup', 'a copy of the database in a folder you choose'),
        (235, 'Data Conversion', 'reading the reports of another database file'),
        (236, 'Import Report', 'a report exported by another installation'),
        (237, 'Import Estimate Editor', 'a repairer\'s estimate taken into the assessment'),
        (238, 'Import Previous Report Data', 'damage lines of an earlier spot report'),
        (239, 'Assessment window', 'the assessment in a window of its own'),
        (240, 'Total loss format design', 'the loss formats of the R/T/N/C Basis tab'),
        (241, 'Photo Browser', 'adding photographs to a report'),
        (242, 'Photo Compare', 'a photograph of the same name already there'),
        (243, 'Photo Preview', 'a photograph as large as the window'),
        (244, 'Photo Rotate', 'turning a photograph'),
        (245, 'Print Preview', 'a printout before it is printed or exported'),
        (246, 'Find and Replace', 'words found and replaced in a text box'),
        (247, 'Print Preview of a motor report', 'the report, bill check, fee bill and letter before printing')]),
    ('The program', [
        (212, 'About', 'name and version'),
        (214, 'Internet Browser', 'web pages inside the program'),
        (224, 'Customize', 'the commands the ribbon can hold')]),
]
out = ['<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n<title>VESK Help</title>\n'
       '<link rel="stylesheet" type="text/css" href="help.css">\n</head>\n<body>\n'
       '<h1>VESK Help: Contents</h1>\n'
       '<p>VESK writes survey reports and loss assessments for insurance surveyors. Press <b>F1</b> in any window '
       'to open the page of that window; press it over a ribbon command to read about the command.</p>\n'
       '<p>Before your first report, fill in the letterhead (<a href="209.html">Report Header Footer</a>), the '
       'insurance companies and their offices (<a href="133.html">Company Address Master</a>) and the vehicle '
       'makes and models (<a href="202.html">Make Model</a>).</p>\n']
for heading, rows in groups:
    out.append(f'<h2>{esc(heading)}</h2>\n<ul class="contents">\n')
    for n, t, d in rows:
        out.append(f'<li><a href="{n}.html">{esc(t)}</a> &ndash; {esc(d)}</li>\n')
    out.append('</ul>\n')
out.append('<h2>Keys in every window</h2>\n<table class="keys" width="100%" cellspacing="0" cellpadding="4">\n'
           '<tr><td class="name">F1</td><td>The help page of the window.</td></tr>\n'
           '<tr><td class="name">Esc</td><td>Cancels what is open: an editor, a list, a date picker, a menu. With none '
           'open it closes a window that has its own buttons (a master file, the settings), and a window in which '
           'nothing typed can be lost (Show Reminder, a report opened read-only from another database). A report, the '
           'Letter Pad, the Receipt Form and the other office windows stay open: Ctrl+F4 closes them.</td></tr>\n'
           '<tr><td class="name">Ctrl+F4</td><td>Closes the active report or office window as the ribbon\'s Close '
           'does.</td></tr>\n'
           '<tr><td class="name">Tab, Shift+Tab</td><td>Next and previous field.</td></tr>\n'
           '<tr><td class="name">F2, F5</td><td>In a text box: the <a href="218.html">zoom editor</a> and the '
           '<a href="217.html">default library</a>.</td></tr>\n</table>\n</body>\n</html>\n')
with open(os.path.join(OUT, 'index.html'), 'w', encoding='utf-8') as f:
    f.write(''.join(out))
