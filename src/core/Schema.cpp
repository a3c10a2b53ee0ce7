#include "core/Schema.h"

#include "platform/SqlConnection.h"

namespace ombrivel {

namespace {

constexpr auto tables = R"(
-- Schedule entries. Names are copied in, so an entry outlives its employee, position and shift.
CREATE TABLE sched (
    schedid INTEGER PRIMARY KEY AUTOINCREMENT,
    personid INTEGER,
    lname TEXT COLLATE NOCASE,
    fname TEXT COLLATE NOCASE,
    sday TEXT,
    strttime TEXT,
    endtime TEXT,
    position TEXT COLLATE NOCASE,
    shift TEXT COLLATE NOCASE,
    section TEXT COLLATE NOCASE,
    comment TEXT COLLATE NOCASE,
    sname TEXT COLLATE NOCASE);
CREATE INDEX sched_sname_sday ON sched (sname, sday);
CREATE INDEX sched_personid_sday ON sched (personid, sday);
CREATE INDEX sched_sday ON sched (sday);

CREATE TABLE schedname (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    schedname TEXT COLLATE NOCASE,
    comment TEXT COLLATE NOCASE);

-- The default cycle; its times are clock times.
CREATE TABLE scheddefault (
    personid INTEGER,
    lname TEXT COLLATE NOCASE,
    fname TEXT COLLATE NOCASE,
    sdayname TEXT COLLATE NOCASE,
    strttime TEXT,
    endtime TEXT,
    position TEXT COLLATE NOCASE,
    shift TEXT COLLATE NOCASE,
    section TEXT COLLATE NOCASE,
    comment TEXT COLLATE NOCASE,
    daynum INTEGER);

-- The clipboard.
CREATE TABLE schedpaste (
    lname TEXT COLLATE NOCASE,
    fname TEXT COLLATE NOCASE,
    personid INTEGER,
    strttime TEXT,
    endtime TEXT,
    position TEXT COLLATE NOCASE,
    shift TEXT COLLATE NOCASE,
    section TEXT COLLATE NOCASE,
    comment TEXT COLLATE NOCASE);

CREATE TABLE daynote (
    sday TEXT,
    dailysales NUMERIC,
    sname TEXT COLLATE NOCASE);
CREATE INDEX daynote_sday ON daynote (sday);

CREATE TABLE person (
    personid INTEGER PRIMARY KEY AUTOINCREMENT,
    lname TEXT COLLATE NOCASE,
    fname TEXT COLLATE NOCASE,
    mn TEXT COLLATE NOCASE,
    addr TEXT COLLATE NOCASE,
    addr2 TEXT COLLATE NOCASE,
    city TEXT COLLATE NOCASE,
    state TEXT COLLATE NOCASE,
    zip TEXT COLLATE NOCASE,
    primpos TEXT COLLATE NOCASE,
    phone TEXT COLLATE NOCASE,
    pager TEXT COLLATE NOCASE,
    cellphone TEXT COLLATE NOCASE,
    email TEXT COLLATE NOCASE,
    lnote TEXT COLLATE NOCASE,
    hourlyrate NUMERIC,
    hoursperweek NUMERIC,
    shiftsperweek NUMERIC,
    skilllevel INTEGER,
    ssn TEXT COLLATE NOCASE,
    empid TEXT COLLATE NOCASE,
    license TEXT COLLATE NOCASE,
    active INTEGER,
    dob TEXT,
    doh TEXT,
    enddate TEXT,
    picfile TEXT COLLATE NOCASE);

-- sday is the weekday's name; houravail holds a Y or N for each hour from midnight.
CREATE TABLE availability (
    personid INTEGER,
    lname TEXT COLLATE NOCASE,
    fname TEXT COLLATE NOCASE,
    sday TEXT COLLATE NOCASE,
    houravail TEXT COLLATE NOCASE);
CREATE INDEX availability_personid ON availability (personid);

CREATE TABLE qualifications (
    qualid INTEGER PRIMARY KEY AUTOINCREMENT,
    personid INTEGER,
    lname TEXT COLLATE NOCASE,
    fname TEXT COLLATE NOCASE,
    position TEXT COLLATE NOCASE,
    hourlyrate NUMERIC,
    slevel INTEGER);
CREATE INDEX qualifications_personid ON qualifications (personid);

-- Here and in staffing, sday counts from 1 = Sunday.
CREATE TABLE desiredshift (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    personid INTEGER,
    sday INTEGER,
    shift TEXT COLLATE NOCASE,
    position TEXT COLLATE NOCASE,
    preference INTEGER);
CREATE INDEX desiredshift_personid ON desiredshift (personid);

CREATE TABLE employeeleave (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    personid INTEGER,
    fullname TEXT COLLATE NOCASE,
    typeofleave TEXT COLLATE NOCASE,
    sday TEXT);
CREATE INDEX employeeleave_personid_sday ON employeeleave (personid, sday);
CREATE INDEX employeeleave_sday ON employeeleave (sday);

CREATE TABLE leavetypes (
    type TEXT COLLATE NOCASE);

-- color has red in its low byte. Windows hold positions, shifts and sections by rowid: VACUUM keeps the
-- rowids of a table only while it has an index.
CREATE TABLE position (
    title TEXT COLLATE NOCASE,
    description TEXT COLLATE NOCASE,
    baserate NUMERIC,
    color INTEGER);
CREATE INDEX position_title ON position (title);

CREATE TABLE shift (
    name TEXT COLLATE NOCASE,
    strttime TEXT,
    endtime TEXT,
    description TEXT COLLATE NOCASE);
CREATE INDEX shift_name ON shift (name);

CREATE TABLE section (
    name TEXT COLLATE NOCASE,
    description TEXT COLLATE NOCASE);
CREATE INDEX section_name ON section (name);

CREATE TABLE staffing (
    sday INTEGER,
    shift TEXT COLLATE NOCASE,
    position TEXT COLLATE NOCASE,
    sname TEXT COLLATE NOCASE,
    numreq INTEGER);
CREATE INDEX staffing_sname_sday ON staffing (sname, sday);

CREATE TABLE options (
    optionname TEXT COLLATE NOCASE,
    optionvalue TEXT COLLATE NOCASE);
CREATE INDEX options_optionname ON options (optionname);

-- The wizard shadows these three with temporary tables of its own.
CREATE TABLE qualificationstemp (
    qualid INTEGER PRIMARY KEY AUTOINCREMENT,
    lname TEXT COLLATE NOCASE,
    fname TEXT COLLATE NOCASE,
    position TEXT COLLATE NOCASE,
    hourlyrate NUMERIC,
    slevel INTEGER);

CREATE TABLE desiredshifttemp (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    personid INTEGER,
    sday INTEGER,
    shift TEXT COLLATE NOCASE,
    position TEXT COLLATE NOCASE,
    preference INTEGER);

CREATE TABLE employeeleavetemp (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    fullname TEXT COLLATE NOCASE,
    typeofleave TEXT COLLATE NOCASE,
    sday TEXT);
)";

constexpr auto firstRows = R"(
INSERT INTO leavetypes (type) VALUES
    ('Vacation'), ('Sick'), ('Personal'), ('Holiday'), ('Training'), ('Unpaid');

INSERT INTO person (lname, fname, primpos, hourlyrate, hoursperweek, shiftsperweek, skilllevel, active, picfile)
    VALUES ('Sample', 'Robin', '', 15, 40, 5, 5, 1, '');

INSERT INTO options (optionname) VALUES
    ('currentschedule'), ('mainx'), ('mainy'), ('mainheight'), ('mainwidth'), ('mainstate'), ('passwordowner');
)";

} // namespace

void createSchema(SqlConnection &file)
{
    file.execute("BEGIN");
    file.executeScript(tables);
    file.executeScript(firstRows);
    file.execute("COMMIT");
}

} // namespace ombrivel
