"""The computer test halls (theory and safety test) and map 3's theory classroom: lecterns,
computers, seat rows, and the behaviours of their coaches and of the enrolment receptionist."""
CONTROLLERS = {"kemu1": "SubjectOne", "kemu4": "SubjectFour", "lilunkejiaoshi": "Lilun"}
STATIONS = {
    "kemu1diannao": "SubjectOne_Computer", "kemu1jiangtai": "SubjectOne_Platform",
    "kemu4diannao": "SubjectFour_Computer", "kemu4jiangtai": "SubjectFour_Platform",
    "lilunzuoyi": "Lilun_Chair", "lilunjiangtai": "Lilun_Platform",
}
CHARACTERS = {"keyijiaolian": "Coach4One", "kesijiaolian": "Cocah4Four", "qiantai": "Receptionist"}
