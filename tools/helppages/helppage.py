"""The help pages' writer and the rows of keys and uses that many pages share."""
import html, os

# The folder the pages are written to; make_help_pages.py sets it.
OUT = '.'

def esc(s): return html.escape(s, quote=False)

def page(num, title, what, sections, related, extra_head=""):
    """sections: list of (heading, kind, rows) ; kind 'fields' -> rows (caption, text) ; 'keys' -> rows (key, text);
    'para' -> rows list of html strings; 'cmds' -> rows (id, caption, text)"""
    out = []
    out.append('<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
               f'<title>{esc(title)} - VESK Help</title>\n'
               '<link rel="stylesheet" type="text/css" href="help.css">\n</head>\n<body>\n')
    out.append('<p class="nav"><a href="index.html">Contents</a></p>\n')
    out.append(f'<h1>{esc(title)}</h1>\n')
    for p in what:
        out.append(f'<p>{p}</p>\n')
    for heading, kind, rows in sections:
        out.append(f'<h2>{esc(heading)}</h2>\n')
        if kind == 'para':
            for p in rows:
                out.append(f'<p>{p}</p>\n')
        elif kind == 'list':
            out.append('<ul>\n')
            for p in rows:
                out.append(f'<li>{p}</li>\n')
            out.append('</ul>\n')
        elif kind in ('fields', 'keys'):
            cls = 'keys' if kind == 'keys' else 'fields'
            out.append(f'<table class="{cls}" width="100%" cellspacing="0" cellpadding="4">\n')
            for a, b in rows:
                out.append(f'<tr><td class="name" width="30%">{a}</td><td>{b}</td></tr>\n')
            out.append('</table>\n')
        elif kind == 'cmds':
            out.append('<table class="fields" width="100%" cellspacing="0" cellpadding="4">\n')
            for cid, cap, text in rows:
                anchor = f'c{cid}' if isinstance(cid, int) else cid
                out.append(f'<tr><td class="name" width="30%"><a class="cmd" name="{anchor}">{cap}</a></td><td>{text}</td></tr>\n')
            out.append('</table>\n')
    if related:
        out.append('<h2>See also</h2>\n<ul class="related">\n')
        for n, t in related:
            out.append(f'<li><a href="{n}.html">{esc(t)}</a></li>\n')
        out.append('</ul>\n')
    out.append('<p class="nav"><a href="index.html">Contents</a></p>\n</body>\n</html>\n')
    with open(os.path.join(OUT, f'{num}.html'), 'w', encoding='utf-8') as f:
        f.write(''.join(out))


F1 = ('F1', 'Opens this page.')
ESC = ('Esc', 'Closes the window. Changes that you have not saved are dropped.')
TAB = ('Tab, Shift+Tab', 'Move to the next or the previous field or button.')
LISTENTER = ('Enter', 'In the list: takes the row, as a double-click does.')
CTRLTAB = ('Ctrl+Tab', 'In a text box: types a tab (Tab moves on to the next field).')
CTRLF4 = ('Ctrl+F4', 'Closes the window as the ribbon\'s Close does, asking what it asks.')
ALTLETTER = ('Alt + underlined letter', 'Presses the button or opens the tab whose caption has that letter underlined.')
LISTKEYS = ('Up, Down', 'In the list: move from row to row; the row you move to is loaded into the fields.')
RICH = [('F2', 'In a text box: opens the zoom editor on its text (see <a href="218.html">Zoom editor</a>).'),
        ('F5', 'In a text box that keeps a standard text: opens the <a href="217.html">Default library</a> for it.'),
        ('Ctrl+C, Ctrl+X, Ctrl+V', 'Copy, cut and paste in the text box.'),
        ('Ctrl+Z, Ctrl+Y', 'Undo and redo in the text box.'),
        ('Right mouse button', 'In a text box: the text menu with the small formatting bar.')]

MASTER_USE = ('How to use it', 'list', [
    'Click a row of the list (or move to it with the arrow keys) to load it into the fields above the list.',
    'Change the fields and press <b>Save</b>. The list shows the saved record at once.',
    '<b>New</b> empties the fields for a new record; the window title then says that it is a new record.',
    '<b>Delete</b> removes the loaded record after asking you; it is available only while a saved record is '
    'loaded. A record that a report uses cannot be deleted: the window tells you so and keeps it.',
    'When a field that must be filled is empty, Save says which one ("Please Enter ...") and puts the cursor there.'])

MASTERS_SEE = [(66559, 'Master Files tab'), (139, 'Main window')]

# The keys of every report window.
REPORT_KEYS = [
    ('Ctrl+S', 'Saves the report (the ribbon\'s Save).'),
    ('Ctrl+P', 'Prints the report: the print preview opens on the page of the tab you are on.'),
    ('Alt + underlined letter', 'Opens the tab whose caption has that letter underlined, for instance Alt+A the Assessment tab.'),
    ('Ctrl+PgDn, Ctrl+PgUp', 'Show the next or the previous tab, from any box or cell; inside a tab that has tabs of its own, '
     'those.'),
    CTRLF4]
