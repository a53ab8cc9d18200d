-- Demonstration school 育才中学 (invented): an ordinary junior middle school with three grades.
-- Only rows: the tables and the nine settings rows come from the program's schema.
-- Week: 4 morning and 3 afternoon periods, no evening, Monday to Friday (35 cells).

-- Settings rows by position: periods, weekend mode, school type (1 只有初中), total classes,
-- adjacent-day switch. Row 6 keeps an empty marker: the database holds demonstration data.
-- Row 1 keeps an empty edit password; the installation sets its own at first start.
UPDATE GridState SET Num = 4 WHERE id = 1;
UPDATE GridState SET Num = 3 WHERE id = 2;
UPDATE GridState SET Num = 0 WHERE id = 3;
UPDATE GridState SET Num = 0 WHERE id = 4;
UPDATE GridState SET Num = 1 WHERE id = 5;
UPDATE GridState SET Num = 11 WHERE id = 6;
UPDATE GridState SET Num = 1 WHERE id = 7;

-- Subjects and teacher groups ("^" first): members, simultaneous limit, forbidden cells.
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('语文', '王丽华,陈建国,李秀英,张志强,刘芳', 0, '-');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('数学', '孙伟,周敏,吴磊,郑红梅,冯志远', 0, '全校=7_5,6_5]');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('英语', '何静,许晓燕,马俊,高雪,林海', 0, '-');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('物理', '罗平,梁国栋', 0, '初^三=7_5]');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('化学', '宋佳', 0, '初^三=7_5]');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('生物', '邓志华', 0, '-');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('政治', '谢文,唐建华', 0, '-');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('历史', '唐建华,韩晓东', 0, '-');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('地理', '曹丽', 0, '-');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('信息技术', '黄志明', 1, '-');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('体育', '彭刚,蒋涛,田勇', 3, '全校=1_5,1_4,1_3,1_2,1_1]');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('音乐', '白雪梅', 0, '初^三.2=7_3,6_3]');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('美术', '黄志明', 0, '-');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('班会', '王丽华,陈建国,李秀英,张志强,刘芳,孙伟,吴磊,冯志远,许晓燕,高雪,林海', 0, '-');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('^语文组', '王丽华,陈建国,李秀英,张志强,刘芳', 0, '全校=4_1,3_1,2_1,1_1]');
INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES ('^数学组', '孙伟,周敏,吴磊,郑红梅,冯志远', 0, '-');

-- Grades: class count, key, assignment text ("(0)" teacher pools, then one part per class),
-- subjects with weekly lessons, double periods and half-day limits.
INSERT INTO GradeSet (ClassNum, GradeName, GradeMember, GradeObject, Ex1) VALUES (4, '初^一', '(0)语文_6=王丽华+陈建国,数学_5=孙伟+周敏,英语_5=何静+许晓燕,政治_2=谢文,历史_2=韩晓东,地理_2=曹丽,生物_2=邓志华,体育_3=彭刚+田勇,音乐_1=白雪梅,美术_1=黄志明,信息技术_1=黄志明,班会_1=王丽华+孙伟+陈建国+许晓燕(1)语文_6=王丽华,数学_5=孙伟,英语_5=何静,政治_2=谢文,历史_2=韩晓东,地理_2=曹丽,生物_2=邓志华,体育_3=彭刚,音乐_1=白雪梅,美术_1=黄志明,信息技术_1=黄志明,班会_1=王丽华(2)语文_6=王丽华,数学_5=孙伟,英语_5=何静,政治_2=谢文,历史_2=韩晓东,地理_2=曹丽,生物_2=邓志华,体育_3=彭刚,音乐_1=白雪梅,美术_1=黄志明,信息技术_1=黄志明,班会_1=孙伟(3)语文_6=陈建国,数学_5=周敏,英语_5=许晓燕,政治_2=谢文,历史_2=韩晓东,地理_2=曹丽,生物_2=邓志华,体育_3=彭刚,音乐_1=白雪梅,美术_1=黄志明,信息技术_1=黄志明,班会_1=陈建国(4)语文_6=陈建国,数学_5=周敏,英语_5=许晓燕,政治_2=谢文,历史_2=韩晓东,地理_2=曹丽,生物_2=邓志华,体育_3=田勇,音乐_1=白雪梅,美术_1=黄志明,信息技术_1=黄志明,班会_1=许晓燕', '语文_6-1.4^s,数学_5-1.4^s,英语_5-0.4^s,政治_2-0.s^s,历史_2-0.s^s,地理_2-0.s^s,生物_2-0.s^s,体育_3-0.s^2,音乐_1-0.s^s,美术_1-0.s^s,信息技术_1-0.s^s,班会_1-0.0^s', '');
INSERT INTO GradeSet (ClassNum, GradeName, GradeMember, GradeObject, Ex1) VALUES (4, '初^二', '(0)数学_5=吴磊+郑红梅,语文_5=李秀英+张志强,英语_5=马俊+高雪,物理_3=罗平,政治_2=唐建华,历史_2=韩晓东,地理_2=曹丽,生物_2=邓志华,体育_3=蒋涛,音乐_1=白雪梅,美术_1=黄志明,班会_1=李秀英+吴磊+张志强+高雪(1)数学_5=吴磊,语文_5=李秀英,英语_5=马俊,物理_3=罗平,政治_2=唐建华,历史_2=韩晓东,地理_2=曹丽,生物_2=邓志华,体育_3=蒋涛,音乐_1=白雪梅,美术_1=黄志明,班会_1=李秀英(2)数学_5=吴磊,语文_5=李秀英,英语_5=马俊,物理_3=罗平,政治_2=唐建华,历史_2=韩晓东,地理_2=曹丽,生物_2=邓志华,体育_3=蒋涛,音乐_1=白雪梅,美术_1=黄志明,班会_1=吴磊(3)数学_5=郑红梅,语文_5=张志强,英语_5=高雪,物理_3=罗平,政治_2=唐建华,历史_2=韩晓东,地理_2=曹丽,生物_2=邓志华,体育_3=蒋涛,音乐_1=白雪梅,美术_1=黄志明,班会_1=张志强(4)数学_5=郑红梅,语文_5=张志强,英语_5=高雪,物理_3=罗平,政治_2=唐建华,历史_2=韩晓东,地理_2=曹丽,生物_2=邓志华,体育_3=蒋涛,音乐_1=白雪梅,美术_1=黄志明,班会_1=高雪', '数学_5-1.4^s,语文_5-0.4^s,英语_5-0.4^s,物理_3-1.s^s,政治_2-0.s^s,历史_2-0.s^s,地理_2-0.s^s,生物_2-0.s^s,体育_3-0.s^2,音乐_1-0.s^s,美术_1-0.s^s,班会_1-0.0^s', '');
INSERT INTO GradeSet (ClassNum, GradeName, GradeMember, GradeObject, Ex1) VALUES (3, '初^三', '(0)数学_5=冯志远,语文_5=刘芳,英语_5=林海,物理_4=梁国栋,化学_4=宋佳,政治_2=谢文,历史_2=唐建华,体育_3=田勇+彭刚,音乐_1=白雪梅,班会_1=刘芳+冯志远+林海(1)数学_5=冯志远,语文_5=刘芳,英语_5=林海,物理_4=梁国栋,化学_4=宋佳,政治_2=谢文,历史_2=唐建华,体育_3=田勇+彭刚,音乐_1=白雪梅,班会_1=刘芳(2)数学_5=冯志远,语文_5=刘芳,英语_5=林海,物理_4=梁国栋,化学_4=宋佳,政治_2=谢文,历史_2=唐建华,体育_3=田勇,音乐_1=白雪梅,班会_1=冯志远(3)数学_5=冯志远,语文_5=刘芳,英语_5=林海,物理_4=梁国栋,化学_4=宋佳,政治_2=谢文,历史_2=唐建华,体育_3=田勇,音乐_1=白雪梅,班会_1=林海', '数学_5-1.4^s,语文_5-1.4^s,英语_5-0.4^s,物理_4-1.3^s,化学_4-1.3^s,政治_2-0.s^s,历史_2-0.s^s,体育_3-0.s^2,音乐_1-0,班会_1-0', '');

-- Teachers: week plan (built from the grade assignment texts), forbidden cells (period then
-- day), head teacher's class, same-day wish, contact data.
-- Weekly lessons: 王丽华 13, 陈建国 13, 李秀英 11, 张志强 11, 刘芳 16, 孙伟 11, 周敏 10, 吴磊 11, 郑红梅 10, 冯志远 16, 何静 10, 许晓燕 11, 马俊 10, 高雪 11, 林海 16, 罗平 12, 梁国栋 12, 宋佳 12, 谢文 14, 唐建华 14, 韩晓东 16, 曹丽 16, 邓志华 16, 彭刚 12, 蒋涛 12, 田勇 12, 白雪梅 11, 黄志明 12
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('王丽华', '(1) 初^一.1>语文_6  (2) 初^一.1>班会_1  (3) 初^一.2>语文_6', '71,72', '初^一.1', 0, 'wanglihua@example.com', '', '语文组长');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('陈建国', '(1) 初^一.3>语文_6  (2) 初^一.3>班会_1  (3) 初^一.4>语文_6', '', '初^一.3', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('李秀英', '(1) 初^二.1>语文_5  (2) 初^二.1>班会_1  (3) 初^二.2>语文_5', '', '初^二.1', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('张志强', '(1) 初^二.3>语文_5  (2) 初^二.3>班会_1  (3) 初^二.4>语文_5', '', '初^二.3', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('刘芳', '(1) 初^三.1>语文_5  (2) 初^三.1>班会_1  (3) 初^三.2>语文_5  (4) 初^三.3>语文_5', '', '初^三.1', 0, 'liufang@example.com', '', '初三年级组长');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('孙伟', '(1) 初^一.1>数学_5  (2) 初^一.2>数学_5  (3) 初^一.2>班会_1', '', '初^一.2', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('周敏', '(1) 初^一.3>数学_5  (2) 初^一.4>数学_5', '', '', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('吴磊', '(1) 初^二.1>数学_5  (2) 初^二.2>数学_5  (3) 初^二.2>班会_1', '', '初^二.2', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('郑红梅', '(1) 初^二.3>数学_5  (2) 初^二.4>数学_5', '', '', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('冯志远', '(1) 初^三.1>数学_5  (2) 初^三.2>数学_5  (3) 初^三.2>班会_1  (4) 初^三.3>数学_5', '11,12,13,14,15', '初^三.2', 0, 'fengzhiyuan@example.com', '', '数学组长');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('何静', '(1) 初^一.1>英语_5  (2) 初^一.2>英语_5', '', '', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('许晓燕', '(1) 初^一.3>英语_5  (2) 初^一.4>英语_5  (3) 初^一.4>班会_1', '', '初^一.4', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('马俊', '(1) 初^二.1>英语_5  (2) 初^二.2>英语_5', '', '', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('高雪', '(1) 初^二.3>英语_5  (2) 初^二.4>英语_5  (3) 初^二.4>班会_1', '', '初^二.4', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('林海', '(1) 初^三.1>英语_5  (2) 初^三.2>英语_5  (3) 初^三.3>英语_5  (4) 初^三.3>班会_1', '', '初^三.3', 1, 'linhai@example.com', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('罗平', '(1) 初^二.1>物理_3  (2) 初^二.2>物理_3  (3) 初^二.3>物理_3  (4) 初^二.4>物理_3', '', '', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('梁国栋', '(1) 初^三.1>物理_4  (2) 初^三.2>物理_4  (3) 初^三.3>物理_4', '', '', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('宋佳', '(1) 初^三.1>化学_4  (2) 初^三.2>化学_4  (3) 初^三.3>化学_4', '35', '', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('谢文', '(1) 初^一.1>政治_2  (2) 初^一.2>政治_2  (3) 初^一.3>政治_2  (4) 初^一.4>政治_2  (5) 初^三.1>政治_2  (6) 初^三.2>政治_2  (7) 初^三.3>政治_2', '', '', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('唐建华', '(1) 初^二.1>政治_2  (2) 初^二.2>政治_2  (3) 初^二.3>政治_2  (4) 初^二.4>政治_2  (5) 初^三.1>历史_2  (6) 初^三.2>历史_2  (7) 初^三.3>历史_2', '', '', 1, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('韩晓东', '(1) 初^一.1>历史_2  (2) 初^一.2>历史_2  (3) 初^一.3>历史_2  (4) 初^一.4>历史_2  (5) 初^二.1>历史_2  (6) 初^二.2>历史_2  (7) 初^二.3>历史_2  (8) 初^二.4>历史_2', '14,24,34,44', '', 0, '', '', '周四上午进修');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('曹丽', '(1) 初^一.1>地理_2  (2) 初^一.2>地理_2  (3) 初^一.3>地理_2  (4) 初^一.4>地理_2  (5) 初^二.1>地理_2  (6) 初^二.2>地理_2  (7) 初^二.3>地理_2  (8) 初^二.4>地理_2', '', '', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('邓志华', '(1) 初^一.1>生物_2  (2) 初^一.2>生物_2  (3) 初^一.3>生物_2  (4) 初^一.4>生物_2  (5) 初^二.1>生物_2  (6) 初^二.2>生物_2  (7) 初^二.3>生物_2  (8) 初^二.4>生物_2', '', '', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('彭刚', '(1) 初^一.1>体育_3  (2) 初^一.2>体育_3  (3) 初^一.3>体育_3  (4) 初^三.1>体育_3=田勇', '', '', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('蒋涛', '(1) 初^二.1>体育_3  (2) 初^二.2>体育_3  (3) 初^二.3>体育_3  (4) 初^二.4>体育_3', '', '', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('田勇', '(1) 初^一.4>体育_3  (2) 初^三.1>体育_3  (3) 初^三.2>体育_3  (4) 初^三.3>体育_3', '', '', 0, '', '', '');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('白雪梅', '(1) 初^一.1>音乐_1  (2) 初^一.2>音乐_1  (3) 初^一.3>音乐_1  (4) 初^一.4>音乐_1  (5) 初^二.1>音乐_1  (6) 初^二.2>音乐_1  (7) 初^二.3>音乐_1  (8) 初^二.4>音乐_1  (9) 初^三.1>音乐_1  (10) 初^三.2>音乐_1  (11) 初^三.3>音乐_1', '61,62,63,64,65,71,72,73,74,75', '', 0, '', '', '兼任校合唱团指导');
INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES ('黄志明', '(1) 初^一.1>美术_1  (2) 初^一.1>信息技术_1  (3) 初^一.2>美术_1  (4) 初^一.2>信息技术_1  (5) 初^一.3>美术_1  (6) 初^一.3>信息技术_1  (7) 初^一.4>美术_1  (8) 初^一.4>信息技术_1  (9) 初^二.1>美术_1  (10) 初^二.2>美术_1  (11) 初^二.3>美术_1  (12) 初^二.4>美术_1', '', '', 0, '', '', '');

-- Rooms for the lessons outside the classes' own rooms: code (building, floor, room), department, remark.
INSERT INTO ClassRoom (ClassRoomNo, RoomMaster, RoomMem) VALUES ('SY0101', '初', '物理实验室');
INSERT INTO ClassRoom (ClassRoomNo, RoomMaster, RoomMem) VALUES ('SY0102', '初', '化学实验室');
INSERT INTO ClassRoom (ClassRoomNo, RoomMaster, RoomMem) VALUES ('SY0201', '', '生物实验室');
INSERT INTO ClassRoom (ClassRoomNo, RoomMaster, RoomMem) VALUES ('XX0301', '', '计算机教室');
INSERT INTO ClassRoom (ClassRoomNo, RoomMaster, RoomMem) VALUES ('YS0201', '', '音乐教室');
INSERT INTO ClassRoom (ClassRoomNo, RoomMaster, RoomMem) VALUES ('YS0202', '', '美术教室');

-- Timetable rows: 7 per class, classes in grade order, the class's plain name on its
-- first row; the day fields are filled by the demonstration timetable at the end of this script.
INSERT INTO Wendrix (Memo) VALUES ('初^一.1');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('初^一.2');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('初^一.3');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('初^一.4');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('初^二.1');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('初^二.2');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('初^二.3');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('初^二.4');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('初^三.1');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('初^三.2');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('初^三.3');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');
INSERT INTO Wendrix (Memo) VALUES ('');

-- The demonstration timetable: a run of the scheduler with seed 1 over every grade
-- (printed by bench/demo_timetable; it passes the compliance check).
UPDATE Wendrix SET Monday = '英语_何静', Tuesday = '语文_王丽华', Wednesday = '英语_何静', Thursday = '语文_王丽华', Friday = '语文_王丽华', Saturday = '', Sunday = '', Memo = '初^一.1' WHERE id = 1;
UPDATE Wendrix SET Monday = '政治_谢文', Tuesday = '英语_何静', Wednesday = '数学_孙伟', Thursday = '英语_何静', Friday = '政治_谢文', Saturday = '', Sunday = '', Memo = '' WHERE id = 2;
UPDATE Wendrix SET Monday = '历史_韩晓东', Tuesday = '地理_曹丽', Wednesday = '历史_韩晓东', Thursday = '地理_曹丽', Friday = '生物_邓志华', Saturday = '', Sunday = '', Memo = '' WHERE id = 3;
UPDATE Wendrix SET Monday = '生物_邓志华', Tuesday = '体育_彭刚', Wednesday = '体育_彭刚', Thursday = '数学_孙伟', Friday = '体育_彭刚', Saturday = '', Sunday = '', Memo = '' WHERE id = 4;
UPDATE Wendrix SET Monday = '语文_王丽华', Tuesday = '音乐_白雪梅', Wednesday = '美术_黄志明', Thursday = '信息技术_黄志明', Friday = '数学_孙伟', Saturday = '', Sunday = '', Memo = '' WHERE id = 5;
UPDATE Wendrix SET Monday = '数学_孙伟', Tuesday = '班会_王丽华', Wednesday = '语文_王丽华', Thursday = '', Friday = '英语_何静', Saturday = '', Sunday = '', Memo = '' WHERE id = 6;
UPDATE Wendrix SET Monday = '数学_孙伟', Tuesday = '', Wednesday = '语文_王丽华', Thursday = '', Friday = '', Saturday = '', Sunday = '', Memo = '' WHERE id = 7;
UPDATE Wendrix SET Monday = '政治_谢文', Tuesday = '英语_何静', Wednesday = '语文_王丽华', Thursday = '英语_何静', Friday = '英语_何静', Saturday = '', Sunday = '', Memo = '初^一.2' WHERE id = 8;
UPDATE Wendrix SET Monday = '英语_何静', Tuesday = '历史_韩晓东', Wednesday = '政治_谢文', Thursday = '语文_王丽华', Friday = '语文_王丽华', Saturday = '', Sunday = '', Memo = '' WHERE id = 9;
UPDATE Wendrix SET Monday = '地理_曹丽', Tuesday = '生物_邓志华', Wednesday = '数学_孙伟', Thursday = '数学_孙伟', Friday = '数学_孙伟', Saturday = '', Sunday = '', Memo = '' WHERE id = 10;
UPDATE Wendrix SET Monday = '体育_彭刚', Tuesday = '语文_王丽华', Wednesday = '地理_曹丽', Thursday = '生物_邓志华', Friday = '数学_孙伟', Saturday = '', Sunday = '', Memo = '' WHERE id = 11;
UPDATE Wendrix SET Monday = '数学_孙伟', Tuesday = '语文_王丽华', Wednesday = '音乐_白雪梅', Thursday = '历史_韩晓东', Friday = '体育_彭刚', Saturday = '', Sunday = '', Memo = '' WHERE id = 12;
UPDATE Wendrix SET Monday = '语文_王丽华', Tuesday = '体育_彭刚', Wednesday = '英语_何静', Thursday = '美术_黄志明', Friday = '信息技术_黄志明', Saturday = '', Sunday = '', Memo = '' WHERE id = 13;
UPDATE Wendrix SET Monday = '', Tuesday = '班会_孙伟', Wednesday = '', Thursday = '', Friday = '', Saturday = '', Sunday = '', Memo = '' WHERE id = 14;
UPDATE Wendrix SET Monday = '英语_许晓燕', Tuesday = '语文_陈建国', Wednesday = '语文_陈建国', Thursday = '语文_陈建国', Friday = '数学_周敏', Saturday = '', Sunday = '', Memo = '初^一.3' WHERE id = 15;
UPDATE Wendrix SET Monday = '历史_韩晓东', Tuesday = '数学_周敏', Wednesday = '英语_许晓燕', Thursday = '数学_周敏', Friday = '英语_许晓燕', Saturday = '', Sunday = '', Memo = '' WHERE id = 16;
UPDATE Wendrix SET Monday = '政治_谢文', Tuesday = '英语_许晓燕', Wednesday = '政治_谢文', Thursday = '生物_邓志华', Friday = '历史_韩晓东', Saturday = '', Sunday = '', Memo = '' WHERE id = 17;
UPDATE Wendrix SET Monday = '地理_曹丽', Tuesday = '生物_邓志华', Wednesday = '数学_周敏', Thursday = '体育_彭刚', Friday = '地理_曹丽', Saturday = '', Sunday = '', Memo = '' WHERE id = 18;
UPDATE Wendrix SET Monday = '语文_陈建国', Tuesday = '体育_彭刚', Wednesday = '数学_周敏', Thursday = '英语_许晓燕', Friday = '音乐_白雪梅', Saturday = '', Sunday = '', Memo = '' WHERE id = 19;
UPDATE Wendrix SET Monday = '体育_彭刚', Tuesday = '美术_黄志明', Wednesday = '信息技术_黄志明', Thursday = '班会_陈建国', Friday = '语文_陈建国', Saturday = '', Sunday = '', Memo = '' WHERE id = 20;
UPDATE Wendrix SET Monday = '', Tuesday = '', Wednesday = '', Thursday = '', Friday = '语文_陈建国', Saturday = '', Sunday = '', Memo = '' WHERE id = 21;
UPDATE Wendrix SET Monday = '历史_韩晓东', Tuesday = '英语_许晓燕', Wednesday = '英语_许晓燕', Thursday = '英语_许晓燕', Friday = '语文_陈建国', Saturday = '', Sunday = '', Memo = '初^一.4' WHERE id = 22;
UPDATE Wendrix SET Monday = '数学_周敏', Tuesday = '语文_陈建国', Wednesday = '数学_周敏', Thursday = '政治_谢文', Friday = '数学_周敏', Saturday = '', Sunday = '', Memo = '' WHERE id = 23;
UPDATE Wendrix SET Monday = '英语_许晓燕', Tuesday = '政治_谢文', Wednesday = '数学_周敏', Thursday = '语文_陈建国', Friday = '地理_曹丽', Saturday = '', Sunday = '', Memo = '' WHERE id = 24;
UPDATE Wendrix SET Monday = '体育_田勇', Tuesday = '地理_曹丽', Wednesday = '历史_韩晓东', Thursday = '语文_陈建国', Friday = '生物_邓志华', Saturday = '', Sunday = '', Memo = '' WHERE id = 25;
UPDATE Wendrix SET Monday = '音乐_白雪梅', Tuesday = '体育_田勇', Wednesday = '语文_陈建国', Thursday = '数学_周敏', Friday = '英语_许晓燕', Saturday = '', Sunday = '', Memo = '' WHERE id = 26;
UPDATE Wendrix SET Monday = '语文_陈建国', Tuesday = '生物_邓志华', Wednesday = '体育_田勇', Thursday = '班会_许晓燕', Friday = '', Saturday = '', Sunday = '', Memo = '' WHERE id = 27;
UPDATE Wendrix SET Monday = '美术_黄志明', Tuesday = '信息技术_黄志明', Wednesday = '', Thursday = '', Friday = '', Saturday = '', Sunday = '', Memo = '' WHERE id = 28;
UPDATE Wendrix SET Monday = '英语_马俊', Tuesday = '语文_李秀英', Wednesday = '语文_李秀英', Thursday = '语文_李秀英', Friday = '数学_吴磊', Saturday = '', Sunday = '', Memo = '初^二.1' WHERE id = 29;
UPDATE Wendrix SET Monday = '物理_罗平', Tuesday = '英语_马俊', Wednesday = '英语_马俊', Thursday = '英语_马俊', Friday = '语文_李秀英', Saturday = '', Sunday = '', Memo = '' WHERE id = 30;
UPDATE Wendrix SET Monday = '数学_吴磊', Tuesday = '政治_唐建华', Wednesday = '地理_曹丽', Thursday = '政治_唐建华', Friday = '体育_蒋涛', Saturday = '', Sunday = '', Memo = '' WHERE id = 31;
UPDATE Wendrix SET Monday = '历史_韩晓东', Tuesday = '体育_蒋涛', Wednesday = '生物_邓志华', Thursday = '体育_蒋涛', Friday = '音乐_白雪梅', Saturday = '', Sunday = '', Memo = '' WHERE id = 32;
UPDATE Wendrix SET Monday = '语文_李秀英', Tuesday = '数学_吴磊', Wednesday = '数学_吴磊', Thursday = '物理_罗平', Friday = '英语_马俊', Saturday = '', Sunday = '', Memo = '' WHERE id = 33;
UPDATE Wendrix SET Monday = '地理_曹丽', Tuesday = '数学_吴磊', Wednesday = '历史_韩晓东', Thursday = '物理_罗平', Friday = '生物_邓志华', Saturday = '', Sunday = '', Memo = '' WHERE id = 34;
UPDATE Wendrix SET Monday = '班会_李秀英', Tuesday = '', Wednesday = '美术_黄志明', Thursday = '', Friday = '', Saturday = '', Sunday = '', Memo = '' WHERE id = 35;
UPDATE Wendrix SET Monday = '物理_罗平', Tuesday = '数学_吴磊', Wednesday = '英语_马俊', Thursday = '英语_马俊', Friday = '语文_李秀英', Saturday = '', Sunday = '', Memo = '初^二.2' WHERE id = 36;
UPDATE Wendrix SET Monday = '英语_马俊', Tuesday = '语文_李秀英', Wednesday = '语文_李秀英', Thursday = '语文_李秀英', Friday = '数学_吴磊', Saturday = '', Sunday = '', Memo = '' WHERE id = 37;
UPDATE Wendrix SET Monday = '政治_唐建华', Tuesday = '英语_马俊', Wednesday = '数学_吴磊', Thursday = '体育_蒋涛', Friday = '政治_唐建华', Saturday = '', Sunday = '', Memo = '' WHERE id = 38;
UPDATE Wendrix SET Monday = '体育_蒋涛', Tuesday = '物理_罗平', Wednesday = '数学_吴磊', Thursday = '音乐_白雪梅', Friday = '历史_韩晓东', Saturday = '', Sunday = '', Memo = '' WHERE id = 39;
UPDATE Wendrix SET Monday = '历史_韩晓东', Tuesday = '物理_罗平', Wednesday = '生物_邓志华', Thursday = '数学_吴磊', Friday = '生物_邓志华', Saturday = '', Sunday = '', Memo = '' WHERE id = 40;
UPDATE Wendrix SET Monday = '语文_李秀英', Tuesday = '地理_曹丽', Wednesday = '体育_蒋涛', Thursday = '地理_曹丽', Friday = '英语_马俊', Saturday = '', Sunday = '', Memo = '' WHERE id = 41;
UPDATE Wendrix SET Monday = '班会_吴磊', Tuesday = '', Wednesday = '', Thursday = '美术_黄志明', Friday = '', Saturday = '', Sunday = '', Memo = '' WHERE id = 42;
UPDATE Wendrix SET Monday = '英语_高雪', Tuesday = '语文_张志强', Wednesday = '语文_张志强', Thursday = '语文_张志强', Friday = '英语_高雪', Saturday = '', Sunday = '', Memo = '初^二.3' WHERE id = 43;
UPDATE Wendrix SET Monday = '政治_唐建华', Tuesday = '英语_高雪', Wednesday = '英语_高雪', Thursday = '物理_罗平', Friday = '语文_张志强', Saturday = '', Sunday = '', Memo = '' WHERE id = 44;
UPDATE Wendrix SET Monday = '生物_邓志华', Tuesday = '历史_韩晓东', Wednesday = '数学_郑红梅', Thursday = '音乐_白雪梅', Friday = '美术_黄志明', Saturday = '', Sunday = '', Memo = '' WHERE id = 45;
UPDATE Wendrix SET Monday = '数学_郑红梅', Tuesday = '', Wednesday = '数学_郑红梅', Thursday = '数学_郑红梅', Friday = '体育_蒋涛', Saturday = '', Sunday = '', Memo = '' WHERE id = 46;
UPDATE Wendrix SET Monday = '语文_张志强', Tuesday = '数学_郑红梅', Wednesday = '地理_曹丽', Thursday = '英语_高雪', Friday = '物理_罗平', Saturday = '', Sunday = '', Memo = '' WHERE id = 47;
UPDATE Wendrix SET Monday = '体育_蒋涛', Tuesday = '体育_蒋涛', Wednesday = '生物_邓志华', Thursday = '历史_韩晓东', Friday = '物理_罗平', Saturday = '', Sunday = '', Memo = '' WHERE id = 48;
UPDATE Wendrix SET Monday = '地理_曹丽', Tuesday = '班会_张志强', Wednesday = '政治_唐建华', Thursday = '', Friday = '', Saturday = '', Sunday = '', Memo = '' WHERE id = 49;
UPDATE Wendrix SET Monday = '政治_唐建华', Tuesday = '英语_高雪', Wednesday = '英语_高雪', Thursday = '英语_高雪', Friday = '数学_郑红梅', Saturday = '', Sunday = '', Memo = '初^二.4' WHERE id = 50;
UPDATE Wendrix SET Monday = '数学_郑红梅', Tuesday = '语文_张志强', Wednesday = '语文_张志强', Thursday = '语文_张志强', Friday = '数学_郑红梅', Saturday = '', Sunday = '', Memo = '' WHERE id = 51;
UPDATE Wendrix SET Monday = '英语_高雪', Tuesday = '数学_郑红梅', Wednesday = '物理_罗平', Thursday = '美术_黄志明', Friday = '语文_张志强', Saturday = '', Sunday = '', Memo = '' WHERE id = 52;
UPDATE Wendrix SET Monday = '物理_罗平', Tuesday = '历史_韩晓东', Wednesday = '体育_蒋涛', Thursday = '政治_唐建华', Friday = '', Saturday = '', Sunday = '', Memo = '' WHERE id = 53;
UPDATE Wendrix SET Monday = '物理_罗平', Tuesday = '地理_曹丽', Wednesday = '数学_郑红梅', Thursday = '音乐_白雪梅', Friday = '英语_高雪', Saturday = '', Sunday = '', Memo = '' WHERE id = 54;
UPDATE Wendrix SET Monday = '语文_张志强', Tuesday = '班会_高雪', Wednesday = '', Thursday = '生物_邓志华', Friday = '历史_韩晓东', Saturday = '', Sunday = '', Memo = '' WHERE id = 55;
UPDATE Wendrix SET Monday = '生物_邓志华', Tuesday = '体育_蒋涛', Wednesday = '', Thursday = '体育_蒋涛', Friday = '地理_曹丽', Saturday = '', Sunday = '', Memo = '' WHERE id = 56;
UPDATE Wendrix SET Monday = '英语_林海', Tuesday = '语文_刘芳', Wednesday = '语文_刘芳', Thursday = '语文_刘芳', Friday = '英语_林海', Saturday = '', Sunday = '', Memo = '初^三.1' WHERE id = 57;
UPDATE Wendrix SET Monday = '物理_梁国栋', Tuesday = '英语_林海', Wednesday = '英语_林海', Thursday = '语文_刘芳', Friday = '历史_唐建华', Saturday = '', Sunday = '', Memo = '' WHERE id = 58;
UPDATE Wendrix SET Monday = '数学_冯志远', Tuesday = '数学_冯志远', Wednesday = '化学_宋佳', Thursday = '体育_田勇+彭刚', Friday = '政治_谢文', Saturday = '', Sunday = '', Memo = '' WHERE id = 59;
UPDATE Wendrix SET Monday = '历史_唐建华', Tuesday = '音乐_白雪梅', Wednesday = '数学_冯志远', Thursday = '物理_梁国栋', Friday = '化学_宋佳', Saturday = '', Sunday = '', Memo = '' WHERE id = 60;
UPDATE Wendrix SET Monday = '语文_刘芳', Tuesday = '化学_宋佳', Wednesday = '数学_冯志远', Thursday = '数学_冯志远', Friday = '化学_宋佳', Saturday = '', Sunday = '', Memo = '' WHERE id = 61;
UPDATE Wendrix SET Monday = '政治_谢文', Tuesday = '班会_刘芳', Wednesday = '物理_梁国栋', Thursday = '英语_林海', Friday = '体育_田勇+彭刚', Saturday = '', Sunday = '', Memo = '' WHERE id = 62;
UPDATE Wendrix SET Monday = '体育_田勇+彭刚', Tuesday = '', Wednesday = '物理_梁国栋', Thursday = '', Friday = '', Saturday = '', Sunday = '', Memo = '' WHERE id = 63;
UPDATE Wendrix SET Monday = '化学_宋佳', Tuesday = '英语_林海', Wednesday = '英语_林海', Thursday = '物理_梁国栋', Friday = '语文_刘芳', Saturday = '', Sunday = '', Memo = '初^三.2' WHERE id = 64;
UPDATE Wendrix SET Monday = '英语_林海', Tuesday = '语文_刘芳', Wednesday = '语文_刘芳', Thursday = '化学_宋佳', Friday = '英语_林海', Saturday = '', Sunday = '', Memo = '' WHERE id = 65;
UPDATE Wendrix SET Monday = '体育_田勇', Tuesday = '物理_梁国栋', Wednesday = '数学_冯志远', Thursday = '化学_宋佳', Friday = '体育_田勇', Saturday = '', Sunday = '', Memo = '' WHERE id = 66;
UPDATE Wendrix SET Monday = '数学_冯志远', Tuesday = '数学_冯志远', Wednesday = '音乐_白雪梅', Thursday = '语文_刘芳', Friday = '历史_唐建华', Saturday = '', Sunday = '', Memo = '' WHERE id = 67;
UPDATE Wendrix SET Monday = '数学_冯志远', Tuesday = '政治_谢文', Wednesday = '化学_宋佳', Thursday = '语文_刘芳', Friday = '数学_冯志远', Saturday = '', Sunday = '', Memo = '' WHERE id = 68;
UPDATE Wendrix SET Monday = '物理_梁国栋', Tuesday = '体育_田勇', Wednesday = '历史_唐建华', Thursday = '班会_冯志远', Friday = '政治_谢文', Saturday = '', Sunday = '', Memo = '' WHERE id = 69;
UPDATE Wendrix SET Monday = '物理_梁国栋', Tuesday = '', Wednesday = '', Thursday = '英语_林海', Friday = '', Saturday = '', Sunday = '', Memo = '' WHERE id = 70;
UPDATE Wendrix SET Monday = '物理_梁国栋', Tuesday = '化学_宋佳', Wednesday = '物理_梁国栋', Thursday = '化学_宋佳', Friday = '政治_谢文', Saturday = '', Sunday = '', Memo = '初^三.3' WHERE id = 71;
UPDATE Wendrix SET Monday = '数学_冯志远', Tuesday = '政治_谢文', Wednesday = '物理_梁国栋', Thursday = '历史_唐建华', Friday = '数学_冯志远', Saturday = '', Sunday = '', Memo = '' WHERE id = 72;
UPDATE Wendrix SET Monday = '英语_林海', Tuesday = '英语_林海', Wednesday = '语文_刘芳', Thursday = '数学_冯志远', Friday = '班会_林海', Saturday = '', Sunday = '', Memo = '' WHERE id = 73;
UPDATE Wendrix SET Monday = '音乐_白雪梅', Tuesday = '历史_唐建华', Wednesday = '英语_林海', Thursday = '体育_田勇', Friday = '英语_林海', Saturday = '', Sunday = '', Memo = '' WHERE id = 74;
UPDATE Wendrix SET Monday = '化学_宋佳', Tuesday = '语文_刘芳', Wednesday = '体育_田勇', Thursday = '英语_林海', Friday = '物理_梁国栋', Saturday = '', Sunday = '', Memo = '' WHERE id = 75;
UPDATE Wendrix SET Monday = '化学_宋佳', Tuesday = '', Wednesday = '数学_冯志远', Thursday = '语文_刘芳', Friday = '语文_刘芳', Saturday = '', Sunday = '', Memo = '' WHERE id = 76;
UPDATE Wendrix SET Monday = '', Tuesday = '体育_田勇', Wednesday = '数学_冯志远', Thursday = '', Friday = '语文_刘芳', Saturday = '', Sunday = '', Memo = '' WHERE id = 77;
