/*
 * Holds the word tables of the player-name generator and the code that draws from them. The tables
 * are fixed arrays private to this unit and published as spans; pick() takes one random entry from
 * whichever span it is given. Names of types 1 to 6 are put together by the caller, while a type 7
 * word is made here: drawInventedName() draws five parts and replaces those that clash, and word()
 * joins them. The only thing that changes at run time is the generator, so a result depends on its
 * state, the order of the draws and the order of the entries.
 */
#include "game/data/name_lists.h"

#include <iterator>

namespace ts::game::names {
namespace {

// Women's given names (type 1).
constexpr std::string_view kFirstNamesAData[] = {
    "Alicia",    "Amanda",   "Amy",      "Angela",   "Aaliyah",    "Abby",      "Addison",    "Adele",
    "Adeline",   "Agnes",    "Aileen",   "Aimee",    "Alberta",    "Alexa",     "Alexandria", "Alexis",
    "Alice",     "Alison",   "Allie",    "Allison",  "Alyssa",     "Amara",     "Amber",      "Ana",
    "Andrea",    "Angelina", "Anita",    "Ann",      "Anna",       "Anne",      "Annette",    "Annie",
    "Antonia",   "April",    "Ariel",    "Ariella",  "Arlene",     "Aubrey",    "Audrey",     "Aurora",
    "Ava",       "Avery",    "Barbara",  "Beatrix",  "Becky",      "Belinda",   "Bernadette", "Beth",
    "Bethany",   "Beverly",  "Bianca",   "Bonnie",   "Brenda",     "Briana",    "Bridget",    "Bridgette",
    "Brittany",  "Brooklyn", "Cadence",  "Caitlin",  "Camila",     "Camille",   "Candace",    "Carina",
    "Carla",     "Carly",    "Carol",    "Caroline", "Carolyn",    "Casey",     "Cassandra",  "Catherine",
    "Cecilia",   "Celeste",  "Chantal",  "Charlene", "Charlotte",  "Cheryl",    "Chloe",      "Christina",
    "Cindy",     "Claire",   "Clara",    "Claudia",  "Colleen",    "Connie",    "Cora",       "Corinne",
    "Crystal",   "Cynthia",  "Daisy",    "Daniella", "Danielle",   "Daphne",    "Dawn",       "Deanna",
    "Debbie",    "Delaney",  "Delia",    "Denise",   "Diana",      "Diane",     "Dolores",    "Dora",
    "Doris",     "Dorothy",  "Edith",    "Edna",     "Elaine",     "Eleanor",   "Elena",      "Eliza",
    "Elizabeth", "Ella",     "Ellie",    "Eloise",   "Elsa",       "Emily",     "Emma",       "Erica",
    "Esme",      "Estelle",  "Esther",   "Eva",      "Evangeline", "Faith",     "Felicia",    "Fern",
    "Flora",     "Florence", "Frances",  "Freya",    "Gabriella",  "Gabrielle", "Gemma",      "Genevieve",
    "Georgia",   "Gillian",  "Gina",     "Gladys",   "Gloria",     "Grace",     "Greta",      "Hailey",
    "Hannah",    "Harriet",  "Hayley",   "Hazel",    "Heidi",      "Helen",     "Helena",     "Hilda",
    "Holly",     "Hope",     "Imogen",   "Iona",     "Irene",      "Isabel",    "Isabella",   "Isadora",
    "Ivy",       "Jackie",   "Jade",     "Jane",     "Janet",      "Jasmine",   "Jean",       "Jeanette",
    "Jenna",     "Jennifer", "Jenny",    "Jill",     "Joan",       "Joanna",    "Jocelyn",    "Josephine",
    "Josie",     "Joyce",    "Judith",   "Judy",     "Julie",      "Juliet",    "Kara",       "Karen",
    "Kate",      "Kathleen", "Kathy",    "Katie",    "Kayla",      "Kelly",     "Kelsey",     "Kimberly",
    "Kirsten",   "Kristen",  "Kylie",    "Lacey",    "Lara",       "Lauren",    "Layla",      "Leah",
    "Lena",      "Leslie",   "Liliana",  "Lillian",  "Lily",       "Lindsay",   "Lisa",       "Lois",
    "Lorna",     "Lorraine", "Lottie",   "Lucia",    "Lucille",    "Lucy",      "Lydia",      "Lynn",
    "Mabel",     "Madeline", "Madison",  "Maggie",   "Mandy",      "Marcia",    "Maria",      "Marian",
    "Marie",     "Marina",   "Marjorie", "Marlene",  "Martha",     "Mary",      "Matilda",    "Maxine",
    "Maya",      "Megan",    "Melissa",  "Melody",   "Meredith",   "Michelle",  "Mildred",    "Miranda",
    "Molly",     "Monica",   "Nadia",    "Nancy",    "Naomi",      "Nell",      "Nellie",     "Nicola",
    "Nina",      "Nora",     "Norma",    "Olive",    "Olivia",     "Opal",      "Pamela",     "Patricia",
    "Pauline",   "Pearl",    "Peggy",    "Phoebe",   "Phyllis",    "Piper",     "Priscilla",  "Rachel",
    "Rebecca",   "Renee",    "Rhonda",   "Riley",    "Roberta",    "Robin",     "Rosa",       "Rose",
    "Rosemary",  "Rowena",   "Ruth",     "Sabrina",  "Sally",      "Samantha",  "Sandra",     "Sarah",
    "Savanna",   "Savannah", "Selena",   "Serena",   "Shannon",    "Sheila",    "Shelby",     "Shirley",
    "Sierra",    "Sofia",    "Sophia",   "Stacey",   "Stacy",      "Stephanie", "Summer",     "Susan",
    "Sydney",    "Sylvia",   "Tabitha",  "Tammy",    "Tara",       "Teresa",    "Thelma",     "Theresa",
    "Tiffany",   "Tina",     "Tracy",    "Trisha",   "Valerie",    "Vanessa",   "Vera",       "Victoria",
    "Violet",    "Vivian",   "Wanda",    "Wendy",    "Willow",     "Wilma",     "Winifred",   "Zoe",
    "Zoey",
};
// The array takes its length from the entries, so this count is what notices a slip in editing.
// Two literals with no comma between them are joined by the language: "Zoe" "Zoey" would silently
// become the single name "ZoeZoey" and leave 320 entries. Whoever adds or removes a name on
// purpose must change the number too.
static_assert(std::size(kFirstNamesAData) == 321);

// Women's given names (type 2).
constexpr std::string_view kFirstNamesBData[] = {
    "Aaliyah",  "Abby",      "Abigail",    "Addison",   "Adele",     "Adeline",    "Adriana",   "Agnes",
    "Aileen",   "Alana",     "Alberta",    "Alexa",     "Alexandra", "Alexandria", "Alexis",    "Alice",
    "Alicia",   "Alison",    "Allie",      "Allison",   "Alma",      "Alyssa",     "Amanda",    "Amara",
    "Amber",    "Amy",       "Ana",        "Andrea",    "Angela",    "Angelina",   "Angie",     "Anita",
    "Ann",      "Annabelle", "Anne",       "Annette",   "Annie",     "Annika",     "Antonia",   "April",
    "Ariana",   "Ariel",     "Arlene",     "Ashley",    "Aubrey",    "Audrey",     "Aurora",    "Autumn",
    "Ava",      "Avery",     "Beatrice",   "Beatrix",   "Becky",     "Belinda",    "Bella",     "Bernadette",
    "Beth",     "Bethany",   "Beverly",    "Bianca",    "Blair",     "Bonnie",     "Brenda",    "Briana",
    "Brianna",  "Bridget",   "Bridgette",  "Brooke",    "Brooklyn",  "Cadence",    "Caitlin",   "Callie",
    "Camila",   "Camille",   "Candace",    "Carina",    "Carla",     "Carly",      "Carmen",    "Carol",
    "Caroline", "Carolyn",   "Carrie",     "Cassandra", "Cassidy",   "Catherine",  "Cecilia",   "Celeste",
    "Celia",    "Chantal",   "Charlene",   "Chelsea",   "Cheryl",    "Chloe",      "Christina", "Christine",
    "Cindy",    "Claire",    "Clara",      "Clarissa",  "Colleen",   "Connie",     "Constance", "Cora",
    "Corinne",  "Courtney",  "Crystal",    "Cynthia",   "Dana",      "Daniella",   "Danielle",  "Daphne",
    "Darlene",  "Dawn",      "Deanna",     "Debbie",    "Delaney",   "Delia",      "Denise",    "Destiny",
    "Diana",    "Diane",     "Dolores",    "Donna",     "Dora",      "Dorothy",    "Eden",      "Edith",
    "Edna",     "Eileen",    "Elaine",     "Eleanor",   "Elena",     "Eliza",      "Elizabeth", "Ella",
    "Ellen",    "Ellie",     "Eloise",     "Elsa",      "Elsie",     "Emma",       "Erica",     "Erin",
    "Esme",     "Estelle",   "Esther",     "Ethel",     "Eva",       "Evelyn",     "Faith",     "Felicia",
    "Fern",     "Fiona",     "Flora",      "Florence",  "Frances",   "Francesca",  "Gabriella", "Gabrielle",
    "Gail",     "Gemma",     "Genevieve",  "Georgia",   "Geraldine", "Gillian",    "Gladys",    "Glenda",
    "Gloria",   "Grace",     "Greta",      "Gwen",      "Hailey",    "Hannah",     "Harriet",   "Hayley",
    "Hazel",    "Heather",   "Heidi",      "Helen",     "Helena",    "Henrietta",  "Hilda",     "Hope",
    "Ida",      "Imogen",    "Iona",       "Irene",     "Iris",      "Isabel",     "Isabella",  "Isla",
    "Ivy",      "Jackie",    "Jacqueline", "Jade",      "Jane",      "Janet",      "Janice",    "Jean",
    "Jeanette", "Jemima",    "Jenna",      "Jennifer",  "Jenny",     "Jessica",    "Jill",      "Joanna",
    "Joanne",   "Jocelyn",   "Josephine",  "Josie",     "Joy",       "Joyce",      "Judith",    "Judy",
    "Julie",    "Juliet",    "June",       "Kara",      "Karen",     "Kate",       "Katherine", "Kathleen",
    "Katie",    "Katrina",   "Kayla",      "Kelly",     "Kelsey",    "Kendra",     "Kimberly",  "Kirsten",
    "Kristin",  "Kylie",     "Lacey",      "Lara",      "Laura",     "Lauren",     "Layla",     "Leah",
    "Leila",    "Leslie",    "Lila",       "Liliana",   "Lillian",   "Lily",       "Linda",     "Lindsay",
    "Lisa",     "Loretta",   "Lorna",      "Lorraine",  "Lottie",    "Louise",     "Lucia",     "Lucille",
    "Lucy",     "Lydia",     "Lynn",       "Mabel",     "Mackenzie", "Madeline",   "Madison",   "Mae",
    "Maggie",   "Marcia",    "Margaret",   "Maria",     "Marian",    "Marie",      "Marilyn",   "Marina",
    "Marjorie", "Marlene",   "Martha",     "Mary",      "Matilda",   "Maureen",    "Maxine",    "Maya",
    "Megan",    "Melanie",   "Melody",     "Meredith",  "Mia",       "Michelle",   "Mildred",   "Millie",
    "Miranda",  "Molly",     "Morgan",     "Nadia",     "Nancy",     "Naomi",      "Natalie",   "Nell",
    "Nellie",   "Nicola",    "Nicole",     "Nora",      "Norma",     "Odette",     "Olive",     "Olivia",
    "Opal",     "Paige",     "Pamela",     "Paula",     "Pauline",   "Pearl",      "Peggy",     "Penelope",
    "Phoebe",   "Phyllis",   "Piper",      "Priscilla", "Rachel",    "Rebecca",    "Regina",    "Renee",
    "Rhonda",   "Riley",     "Rita",       "Robin",     "Rosa",      "Rosalie",    "Rose",      "Rosemary",
    "Rowena",   "Ruby",      "Ruth",       "Sabrina",   "Sally",     "Samantha",   "Sandra",    "Sara",
    "Sarah",    "Savanna",   "Savannah",   "Scarlett",  "Serena",    "Shannon",    "Sharon",    "Sheila",
    "Shelby",   "Shirley",   "Sienna",     "Sierra",    "Sophia",    "Sophie",     "Stacey",    "Stacy",
    "Stella",   "Stephanie", "Summer",     "Susan",     "Suzanne",   "Sylvia",     "Tabitha",   "Tamara",
    "Tammy",    "Tara",      "Teresa",     "Tessa",     "Thelma",    "Tiffany",    "Tilly",     "Tina",
    "Tracy",    "Trisha",    "Ursula",     "Valerie",   "Vanessa",   "Veronica",   "Victoria",  "Violet",
    "Virginia", "Vivian",    "Wanda",      "Wendy",     "Whitney",   "Wilma",      "Winifred",  "Yvonne",
    "Zoe",      "Zoey",
};
// The entries stand eight to a row, which makes an index easy to find: index 100 is row 12, column
// 4, counted from zero, and holds "Colleen". The last row has two names, 48 × 8 + 2 = 386. Moving
// entries around passes this check but changes which name a given draw returns.
static_assert(std::size(kFirstNamesBData) == 386);

// Men's given names (type 3).
constexpr std::string_view kFirstNamesCData[] = {
    "Aaron",     "Adam",     "Alan",    "Albert",  "Abraham",     "Adrian",   "Aidan",     "Alexander",
    "Alfred",    "Alistair", "Allen",   "Ambrose", "Andrew",      "Andy",     "Angus",     "Archie",
    "Arnold",    "Arthur",   "Asher",   "Barnaby", "Barry",       "Basil",    "Beau",      "Benjamin",
    "Bennett",   "Bernard",  "Bill",    "Blake",   "Bob",         "Bobby",    "Brad",      "Bradley",
    "Brendan",   "Brent",    "Brett",   "Brian",   "Bruce",       "Bryan",    "Byron",     "Caleb",
    "Cameron",   "Carl",     "Carlos",  "Carter",  "Cecil",       "Cedric",   "Chad",      "Chandler",
    "Charlie",   "Chase",    "Chester", "Chris",   "Christopher", "Clarence", "Clark",     "Clayton",
    "Clifford",  "Clint",    "Clyde",   "Cody",    "Colin",       "Connor",   "Conrad",    "Corey",
    "Craig",     "Cyril",    "Dale",    "Dallas",  "Dalton",      "Dan",      "Daniel",    "Danny",
    "Darren",    "David",    "Dawson",  "Dean",    "Declan",      "Derek",    "Desmond",   "Dexter",
    "Dominic",   "Don",      "Douglas", "Duane",   "Duncan",      "Dustin",   "Dylan",     "Earl",
    "Eddie",     "Edgar",    "Edward",  "Edwin",   "Eli",         "Elias",    "Elliot",    "Elmer",
    "Emery",     "Emmett",   "Ernest",  "Ethan",   "Eugene",      "Evan",     "Ezra",      "Felix",
    "Fletcher",  "Floyd",    "Forrest", "Frank",   "Franklin",    "Fred",     "Frederick", "Gareth",
    "Garrett",   "Gary",     "Gavin",   "George",  "Gerald",      "Gideon",   "Gilbert",   "Gordon",
    "Grady",     "Graham",   "Grant",   "Griffin", "Hank",        "Harold",   "Harris",    "Harry",
    "Harvey",    "Hayden",   "Heath",   "Hector",  "Herbert",     "Herman",   "Howard",    "Hudson",
    "Hugo",      "Hunter",   "Ian",     "Isaac",   "Jack",        "Jackson",  "Jacob",     "Jake",
    "Jamie",     "Jared",    "Jason",   "Jasper",  "Jeff",        "Jeffrey",  "Jerald",    "Jeremy",
    "Jerry",     "Jesse",    "Jim",     "Jimmy",   "Joe",         "John",     "Johnny",    "Jonathan",
    "Jordan",    "Josh",     "Joshua",  "Jude",    "Julian",      "Keith",    "Kenneth",   "Kent",
    "Kevin",     "Kyle",     "Lance",   "Landon",  "Larry",       "Lee",      "Leo",       "Leon",
    "Leonard",   "Leslie",   "Lester",  "Levi",    "Lewis",       "Liam",     "Lloyd",     "Logan",
    "Louis",     "Lucas",    "Lyle",    "Malcolm", "Marcus",      "Mark",     "Martin",    "Marvin",
    "Mason",     "Matthew",  "Max",     "Maxwell", "Melvin",      "Michael",  "Miles",     "Milton",
    "Mitchell",  "Monty",    "Murray",  "Nathan",  "Nathaniel",   "Neil",     "Nelson",    "Noah",
    "Noel",      "Nolan",    "Norman",  "Orville", "Oscar",       "Owen",     "Parker",    "Paul",
    "Percy",     "Perry",    "Peter",   "Phillip", "Preston",     "Quentin",  "Ralph",     "Randy",
    "Ray",       "Raymond",  "Reggie",  "Rex",     "Richard",     "Rick",     "Robert",    "Rodney",
    "Roland",    "Ronald",   "Ross",    "Roy",     "Russell",     "Ryan",     "Samuel",    "Scott",
    "Sebastian", "Seth",     "Shane",   "Shawn",   "Silas",       "Simon",    "Spencer",   "Stanley",
    "Sterling",  "Steve",    "Steven",  "Stuart",  "Terry",       "Theodore", "Thomas",    "Timothy",
    "Toby",      "Tom",      "Tommy",   "Tony",    "Travis",      "Tristan",  "Troy",      "Tyler",
    "Ulysses",   "Victor",   "Vincent", "Virgil",  "Wade",        "Walter",   "Walton",    "Warner",
    "Warren",    "Wesley",   "Wilbur",  "William", "Willis",      "Wyatt",    "Zachary",   "Zane",
};
// Thirty-five full rows of eight make 280. The check covers the count only: a misspelt or doubled
// name passes, and a doubled one would be drawn twice as often as the rest, because pick() chooses
// a position and not a distinct name.
static_assert(std::size(kFirstNamesCData) == 280);

// Men's given names (type 4).
constexpr std::string_view kFirstNamesDData[] = {
    "Aaron",     "Abraham",   "Adam",     "Adrian",      "Aidan",    "Alan",      "Albert",  "Alex",
    "Alexander", "Alfred",    "Alistair", "Alvin",       "Ambrose",  "Andrew",    "Andy",    "Angus",
    "Anthony",   "Archie",    "Arnold",   "Arthur",      "Asher",    "Austin",    "Barnaby", "Basil",
    "Beau",      "Ben",       "Benjamin", "Bennett",     "Bernard",  "Bill",      "Billy",   "Blake",
    "Bob",       "Bobby",     "Brad",     "Brandon",     "Brendan",  "Brent",     "Brett",   "Brian",
    "Brody",     "Bruce",     "Bryan",    "Byron",       "Caleb",    "Calvin",    "Cameron", "Carlos",
    "Carter",    "Casey",     "Cecil",    "Cedric",      "Chad",     "Chandler",  "Charles", "Charlie",
    "Chase",     "Chester",   "Chris",    "Christopher", "Clarence", "Clark",     "Clayton", "Clifford",
    "Clifton",   "Clint",     "Clyde",    "Cody",        "Colin",    "Colton",    "Connor",  "Corey",
    "Craig",     "Curtis",    "Cyril",    "Dale",        "Dallas",   "Dalton",    "Damian",  "Dan",
    "Daniel",    "Danny",     "Darren",   "David",       "Dawson",   "Dean",      "Declan",  "Dennis",
    "Derek",     "Desmond",   "Dexter",   "Dominic",     "Don",      "Donald",    "Douglas", "Duncan",
    "Dustin",    "Dwight",    "Dylan",    "Earl",        "Eddie",    "Edgar",     "Edmund",  "Edward",
    "Edwin",     "Eli",       "Elias",    "Elliot",      "Elmer",    "Emery",     "Emmett",  "Eric",
    "Ernest",    "Ethan",     "Eugene",   "Evan",        "Everett",  "Ezra",      "Felix",   "Fletcher",
    "Forrest",   "Francis",   "Frank",    "Franklin",    "Fred",     "Frederick", "Gabriel", "Gareth",
    "Garrett",   "Gary",      "Gavin",    "Gene",        "Gerald",   "Gideon",    "Gilbert", "Glen",
    "Gordon",    "Grady",     "Graham",   "Grant",       "Gregory",  "Griffin",   "Hank",    "Harold",
    "Harrison",  "Harry",     "Harvey",   "Hayden",      "Heath",    "Hector",    "Henry",   "Herbert",
    "Herman",    "Howard",    "Hudson",   "Hugh",        "Hunter",   "Ian",       "Isaac",   "Ivan",
    "Jack",      "Jackson",   "Jacob",    "Jake",        "James",    "Jamie",     "Jared",   "Jason",
    "Jay",       "Jeff",      "Jeffrey",  "Jerald",      "Jeremy",   "Jerome",    "Jerry",   "Jesse",
    "Jim",       "Jimmy",     "Joe",      "Joel",        "Johnny",   "Jonathan",  "Jordan",  "Joseph",
    "Josh",      "Joshua",    "Jude",     "Julian",      "Justin",   "Keith",     "Kenneth", "Kent",
    "Kieran",    "Kyle",      "Lance",    "Landon",      "Larry",    "Lawrence",  "Lee",     "Leo",
    "Leon",      "Leonard",   "Leroy",    "Leslie",      "Levi",     "Lewis",     "Liam",    "Lincoln",
    "Lloyd",     "Logan",     "Louis",    "Lucas",       "Luke",     "Lyle",      "Malcolm", "Marcus",
    "Mark",      "Martin",    "Marvin",   "Mason",       "Matthew",  "Maurice",   "Max",     "Maxwell",
    "Melvin",    "Michael",   "Mike",     "Miles",       "Milton",   "Monty",     "Morgan",  "Murray",
    "Nathan",    "Nathaniel", "Neil",     "Nelson",      "Nicholas", "Noah",      "Noel",    "Nolan",
    "Norman",    "Orville",   "Oscar",    "Owen",        "Parker",   "Patrick",   "Paul",    "Percy",
    "Perry",     "Peter",     "Philip",   "Phillip",     "Preston",  "Ralph",     "Randall", "Randy",
    "Ray",       "Raymond",   "Reggie",   "Reid",        "Rex",      "Richard",   "Rick",    "Robert",
    "Rodney",    "Roland",    "Ronald",   "Ross",        "Roy",      "Rufus",     "Russell", "Ryan",
    "Samuel",    "Scott",     "Sean",     "Sebastian",   "Seth",     "Shawn",     "Sidney",  "Silas",
    "Simon",     "Spencer",   "Stanley",  "Stephen",     "Sterling", "Steve",     "Steven",  "Stuart",
    "Ted",       "Theodore",  "Thomas",   "Timothy",     "Toby",     "Todd",      "Tom",     "Tommy",
    "Tony",      "Travis",    "Trevor",   "Tristan",     "Troy",     "Ulysses",   "Vernon",  "Victor",
    "Vincent",   "Virgil",    "Wade",     "Wallace",     "Walter",   "Walton",    "Warner",  "Warren",
    "Wayne",     "Wilbur",    "William",  "Willis",      "Winston",  "Wyatt",     "Zachary", "Zane",
};
// Forty full rows of eight make 320. The four tables of given names are independent and may share
// entries; "Leslie" stands in all four. The type can therefore not be worked out from a name, and
// a name corrected in one table has to be looked for in the others.
static_assert(std::size(kFirstNamesDData) == 320);

// Surnames (types 1 to 4).
constexpr std::string_view kSurnamesData[] = {
    "Abbott",     "Adams",       "Adkins",      "Aguirre",    "Acosta",     "Ainsley",    "Albright",
    "Aldridge",   "Alexander",   "Allen",       "Allison",    "Alston",     "Ames",       "Anderson",
    "Andrews",    "Appleby",     "Archer",      "Arden",      "Arnold",     "Ashby",      "Ashford",
    "Ashton",     "Atkins",      "Atkinson",    "Austin",     "Avery",      "Ayers",      "Bagley",
    "Bailey",     "Bainbridge",  "Baker",       "Baldwin",    "Ball",       "Ballard",    "Banks",
    "Banner",     "Barber",      "Barker",      "Barlow",     "Barnard",    "Barnes",     "Barnett",
    "Baron",      "Barr",        "Barrett",     "Barrow",     "Bartlett",   "Barton",     "Bass",
    "Bates",      "Baxter",      "Beach",       "Bean",       "Beard",      "Beasley",    "Beck",
    "Becker",     "Bell",        "Bellamy",     "Bennett",    "Benson",     "Bentley",    "Benton",
    "Berkeley",   "Best",        "Bickford",    "Bingham",    "Birch",      "Bishop",     "Black",
    "Blackburn",  "Blackmore",   "Blackwell",   "Blake",      "Blanchard",  "Blythe",     "Bolton",
    "Bond",       "Bonner",      "Boone",       "Booth",      "Bowden",     "Bowers",     "Bowler",
    "Bowman",     "Boyd",        "Boyle",       "Bradford",   "Bradley",    "Bradshaw",   "Brady",
    "Branch",     "Bray",        "Brennan",     "Brent",      "Brewer",     "Brewington", "Brewster",
    "Bridges",    "Briggs",      "Brigham",     "Bristow",    "Broadhurst", "Brock",      "Bromley",
    "Brook",      "Brooks",      "Brown",       "Bryant",     "Buck",       "Buckley",    "Bullock",
    "Burgess",    "Burke",       "Burnett",     "Burns",      "Burr",       "Burton",     "Bush",
    "Butler",     "Byrd",        "Cadwell",     "Cain",       "Calder",     "Caldwell",   "Callahan",
    "Calloway",   "Cameron",     "Cannon",      "Carey",      "Carlson",    "Carmichael", "Carpenter",
    "Carr",       "Carrington",  "Carroll",     "Carson",     "Cartwright", "Carver",     "Case",
    "Casey",      "Cash",        "Chadwick",    "Chalmers",   "Chambers",   "Chandler",   "Chase",
    "Chester",    "Christensen", "Church",      "Clark",      "Clarke",     "Clay",       "Clayton",
    "Clements",   "Clifton",     "Coates",      "Cobb",       "Cochran",    "Coffey",     "Colby",
    "Cole",       "Coleman",     "Collier",     "Collins",    "Compton",    "Conley",     "Conner",
    "Conway",     "Cook",        "Cooke",       "Cooley",     "Cooper",     "Copeland",   "Cornell",
    "Cotton",     "Cowan",       "Cox",         "Crabtree",   "Craig",      "Crane",      "Crawford",
    "Crosby",     "Crowley",     "Culver",      "Cummings",   "Cunningham", "Curry",      "Curtis",
    "Dabney",     "Dale",        "Dalton",      "Daniels",    "Darby",      "Darcy",      "Daugherty",
    "Davenport",  "Davidson",    "Davies",      "Davis",      "Dawson",     "Dean",       "Decker",
    "Denham",     "Dennis",      "Denton",      "Dexter",     "Dickens",    "Dickerson",  "Dickson",
    "Dillon",     "Dixon",       "Dobson",      "Dodson",     "Donovan",    "Dorset",     "Dorsey",
    "Dotson",     "Dougherty",   "Downs",       "Doyle",      "Drake",      "Dudley",     "Duffy",
    "Duke",       "Dunbar",      "Duncan",      "Dunlap",     "Dunn",       "Durham",     "Dyer",
    "Easton",     "Eaton",       "Edwards",     "Eldridge",   "Ellington",  "Elliott",    "Ellis",
    "Elmore",     "Emerson",     "Emery",       "Endicott",   "English",    "Erickson",   "Evans",
    "Everett",    "Fairbanks",   "Fairfax",     "Fairley",    "Farley",     "Farmer",     "Farnsworth",
    "Farrell",    "Faulkner",    "Fawcett",     "Fenton",     "Ferguson",   "Fielding",   "Fields",
    "Filmore",    "Finch",       "Finley",      "Fischer",    "Fisher",     "Fitch",      "Fleming",
    "Fletcher",   "Flint",       "Flowers",     "Flynn",      "Foley",      "Forbes",     "Ford",
    "Forster",    "Fowler",      "Fowles",      "Fox",        "Frampton",   "Francis",    "Franklin",
    "Frazier",    "Freeman",     "French",      "Fry",        "Fuller",     "Fulton",     "Gaines",
    "Gallagher",  "Galloway",    "Gamble",      "Gardner",    "Garfield",   "Garland",    "Garrett",
    "Garrison",   "Gates",       "Gentry",      "Gibbons",    "Gibbs",      "Gibson",     "Gilbert",
    "Giles",      "Gilmore",     "Gladstone",   "Glass",      "Glover",     "Goddard",    "Godfrey",
    "Goldsmith",  "Gooding",     "Goodman",     "Gordon",     "Gorman",     "Gould",      "Grafton",
    "Graham",     "Granger",     "Grant",       "Graves",     "Gray",       "Greene",     "Greenwood",
    "Greer",      "Gregory",     "Gresham",     "Griffin",    "Griffith",   "Grimes",     "Gross",
    "Guthrie",    "Hadley",      "Hahn",        "Hale",       "Halford",    "Hall",       "Hallam",
    "Halliday",   "Halsey",      "Hammond",     "Hampton",    "Hancock",    "Hanley",     "Hanson",
    "Harcourt",   "Hardin",      "Harding",     "Hardy",      "Harlow",     "Harmon",     "Harper",
    "Harrington", "Harris",      "Harrison",    "Hart",       "Hartley",    "Harvey",     "Harwood",
    "Hathaway",   "Hatton",      "Hawkins",     "Hawthorne",  "Hayes",      "Haynes",     "Hayward",
    "Hazelwood",  "Heath",       "Hemsworth",   "Henderson",  "Hendrix",    "Henry",      "Hensley",
    "Herbert",    "Hewitt",      "Hickman",     "Hicks",      "Hill",       "Hillard",    "Hines",
    "Hinton",     "Hobbs",       "Hodge",       "Hodges",     "Hoffman",    "Hogan",      "Holcomb",
    "Holden",     "Holland",     "Hollis",      "Holloway",   "Holman",     "Holmes",     "Holt",
    "Hood",       "Hopkins",     "Horne",       "Horner",     "Horton",     "House",      "Houston",
    "Howard",     "Howe",        "Howell",      "Hubbard",    "Hudson",     "Huff",       "Hughes",
    "Hull",       "Humphrey",    "Hunt",        "Hunter",     "Hurst",      "Huxley",     "Ingram",
    "Ireland",    "Irwin",       "Ives",        "Jackson",    "Jacobs",     "Jacobson",   "James",
    "Jameson",    "Jarvis",      "Jefferson",   "Jenkins",    "Jennings",   "Jensen",     "Jewell",
    "Johns",      "Johnson",     "Johnston",    "Jordan",     "Joyce",      "Kane",       "Keating",
    "Keen",       "Keller",      "Kellerman",   "Kelley",     "Kelly",      "Kendall",    "Kennedy",
    "Kent",       "Kenyon",      "Kerr",        "Key",        "Kidd",       "Kimball",    "King",
    "Kinney",     "Kipling",     "Kirby",       "Kirk",       "Knapp",      "Knight",     "Knowles",
    "Knox",       "Lacey",       "Lambert",     "Lancaster",  "Landry",     "Lane",       "Lang",
    "Langley",    "Lansing",     "Larson",      "Latham",     "Lawson",     "Lawton",     "Layton",
    "Leach",      "Lee",         "Leland",      "Lennox",     "Leonard",    "Lester",     "Lincoln",
    "Lindsey",    "Linwood",     "Little",      "Livingston", "Lloyd",      "Lockhart",   "Lockwood",
    "Logan",      "Long",        "Lowe",        "Lowell",     "Lowery",     "Lucas",      "Ludlow",
    "Lyman",      "Lynch",       "Lyons",       "Mack",       "Maddox",     "Malone",     "Mann",
    "Manning",    "Mansfield",   "Marley",      "Marlow",     "Marsh",      "Marshall",   "Martin",
    "Mason",      "Matthews",    "Maxwell",     "May",        "Mayfield",   "Maynard",    "McBride",
    "McCarthy",   "McCoy",       "McDonald",    "McGee",      "McIntyre",   "McKenzie",   "McLean",
    "Mead",       "Meadows",     "Medford",     "Mercer",     "Merriman",   "Merritt",    "Meyer",
    "Middleton",  "Miles",       "Milford",     "Millard",    "Miller",     "Milton",     "Mitchell",
    "Monroe",     "Montgomery",  "Moody",       "Moon",       "Moore",      "Moorehead",  "Moreland",
    "Morris",     "Morrison",    "Morrow",      "Morton",     "Moseley",    "Moss",       "Mullins",
    "Murphy",     "Murray",      "Myers",       "Neal",       "Nelson",     "Nesbitt",    "Newman",
    "Newton",     "Nichols",     "Nicholson",   "Nixon",      "Noble",      "Norman",     "Norris",
    "Norton",     "Norwood",     "Nutley",      "Oakley",     "Odom",       "Ogden",      "Oldham",
    "Olson",      "Oneal",       "Orton",       "Osborne",    "Osgood",     "Owen",       "Owens",
    "Pace",       "Padgett",     "Paige",       "Palmer",     "Parker",     "Parks",      "Parrish",
    "Parsons",    "Patrick",     "Patterson",   "Patton",     "Payne",      "Pearce",     "Pearson",
    "Peck",       "Pemberton",   "Pendleton",   "Pennington", "Penrose",    "Percival",   "Perry",
    "Peters",     "Peterson",    "Phelps",      "Phillips",   "Pickering",  "Pierce",     "Pinkerton",
    "Pittman",    "Plunkett",    "Pollard",     "Pomeroy",    "Pope",       "Porter",     "Potter",
    "Powell",     "Powers",      "Pratt",       "Prescott",   "Prewitt",    "Price",      "Proctor",
    "Pruitt",     "Pugh",        "Quinn",       "Radcliffe",  "Radford",    "Rainey",     "Randall",
    "Randolph",   "Rankin",      "Rawlings",    "Ray",        "Raymond",    "Redford",    "Redman",
    "Reed",       "Reeves",      "Reid",        "Reynolds",   "Rhodes",     "Rice",       "Rich",
    "Richards",   "Richardson",  "Riddle",      "Riley",      "Ringwood",   "Roach",      "Roberts",
    "Robertson",  "Robinson",    "Rockwell",    "Rodgers",    "Rogers",     "Roper",      "Rose",
    "Ross",       "Rowe",        "Rowland",     "Rowley",     "Royce",      "Rushton",    "Russell",
    "Rutledge",   "Ryan",        "Sadler",      "Salazar",    "Salisbury",  "Sampson",    "Sanders",
    "Sandford",   "Sanford",     "Saunders",    "Savage",     "Sawyer",     "Schmidt",    "Schneider",
    "Schultz",    "Scott",       "Seaton",      "Selby",      "Sellers",    "Sexton",     "Shaffer",
    "Shannon",    "Sharp",       "Shaw",        "Shelby",     "Sheldon",    "Shelton",    "Shepard",
    "Sherman",    "Sherwood",    "Shields",     "Shipley",    "Short",      "Simmons",    "Simon",
    "Simpson",    "Sims",        "Singleton",   "Skinner",    "Slater",     "Sloan",      "Small",
    "Smith",      "Snow",        "Snyder",      "Somerset",   "Spalding",   "Sparks",     "Spelling",
    "Spencer",    "Stafford",    "Stanley",     "Stanton",    "Stark",      "Stebbins",   "Stephens",
    "Sterling",   "Stevens",     "Stewart",     "Stockton",   "Stoddard",   "Stone",      "Stout",
    "Stratton",   "Stuart",      "Sullivan",    "Summers",    "Sumner",     "Sutherland", "Sutton",
    "Swanson",    "Sweeney",     "Talbot",      "Tate",       "Taylor",     "Tennyson",   "Terry",
    "Thackeray",  "Thatcher",    "Thomas",      "Thompson",   "Thorne",     "Thornton",   "Tilden",
    "Tipton",     "Todd",        "Tolliver",    "Townsend",   "Travers",    "Trent",      "Truman",
    "Tucker",     "Tyler",       "Tyndall",     "Underwood",  "Upton",      "Vance",      "Vaughn",
    "Vickers",    "Vincent",     "Wade",        "Wakefield",  "Walcott",    "Walker",     "Wall",
    "Wallace",    "Waller",      "Walsh",       "Walters",    "Walton",     "Ward",       "Wardell",
    "Ware",       "Warner",      "Warren",      "Washington", "Waters",     "Watkins",    "Watling",
    "Watts",      "Weaver",      "Webb",        "Weber",      "Webster",    "Weeks",      "Welch",
    "Wells",      "Wendell",     "West",        "Westbrook",  "Weston",     "Wheeler",    "Whitaker",
    "White",      "Whitehead",   "Whitfield",   "Whitley",    "Whitmore",   "Whitney",    "Whittaker",
    "Wickham",    "Wilcox",      "Wilde",       "Wilder",     "Wiley",      "Wilkins",    "Wilkinson",
    "Williams",   "Williamson",  "Willis",      "Wilson",     "Windham",    "Winslow",    "Winters",
    "Winthrop",   "Wise",        "Wolfe",       "Wood",       "Woodard",    "Woodley",    "Woods",
    "Woodward",   "Woolf",       "Worthington", "Wright",     "Yardley",    "Yates",      "York",
    "Yorke",      "Young",
};
// Seven to a row, 118 rows and two more: 118 × 7 + 2 = 828. No surname holds a space, and that
// matters, because the name generator cuts a full name at its spaces. An entry of two words would
// be split, and half a surname could be returned as the player's name.
static_assert(std::size(kSurnamesData) == 828);

// Invented given names (type 5).
constexpr std::string_view kFantasyNamesEData[] = {
    "Aerilaya",   "Aelrie",     "Aelua",      "Aelynthi",   "Thitheah",   "Orielle",    "Iluralia",
    "Semeine",    "Nathenaeth", "Zanimeine",  "Lyvethewyn", "Iawyn",      "Lianielle",  "Alilythina",
    "Caveloys",   "Lyloith",    "Lyria",      "Zariara",    "Mameis",     "Uanilia",    "Erana",
    "Uasaith",    "Mimelia",    "Shaeth",     "Uariliara",  "Sywyn",      "Tamena",     "Seniah",
    "Zaine",      "Nethea",     "Emelya",     "Lylana",     "Selilaine",  "Daliys",     "Lyraliah",
    "Nalalia",    "Tatheys",    "Zasiliys",   "Tatheara",   "Iamewyn",    "Thiys",      "Navena",
    "Damenira",   "Synetheah",  "Alithina",   "Syloith",    "Iluith",     "Seine",      "Liaveis",
    "Maelle",     "Isisielle",  "Alivea",     "Aeloine",    "Ilewyn",     "Darasina",   "Cathielle",
    "Isieth",     "Uasaloelle", "Araine",     "Daeth",      "Nerielle",   "Tarilia",    "Mirina",
    "Nethiara",   "Cathia",     "Vaniwyn",    "Aliah",      "Selyloine",  "Sharielle",  "Mariys",
    "Lialona",    "Uathemena",  "Lyeth",      "Synileis",   "Aynilia",    "Malyeth",    "Zalavena",
    "Zaloa",      "Dawyn",      "Alirira",    "Naliys",     "Risilia",    "Falysalia",  "Vathenina",
    "Alirimewyn", "Shaine",     "Aliara",     "Esisina",    "Caine",      "Maleine",    "Ayliys",
    "Iriah",      "Emethina",   "Thilielle",  "Uariys",     "Ririelle",   "Nanaith",    "Orira",
    "Daine",      "Maine",      "Minaeth",    "Vaniah",     "Erimewyn",   "Fathelilia", "Tasariwyn",
    "Ealywyn",    "Ilysara",    "Zalylia",    "Synenera",   "Ilawyn",     "Yeria",      "Lynais",
    "Damenays",   "Uanilylia",  "Shalyna",    "Aeneis",     "Arays",      "Iasililia",  "Nenina",
    "Cathea",     "Selyine",    "Aranathia",  "Sylia",      "Ayriwyn",    "Neara",      "Nelelais",
    "Valeine",    "Shaith",     "Taelle",     "Yelyith",    "Nalewyn",    "Aysaeth",    "Zaniwyn",
    "Aethilia",   "Aralora",    "Thilea",     "Aerariwyn",  "Lyrina",     "Shasanera",  "Naloeth",
    "Ayriah",     "Serinaelle", "Zarawyn",    "Mathilia",   "Malaine",    "Aylewyn",    "Eaneloeth",
    "Lialois",    "Nanitheis",  "Lylywyn",    "Syniwyn",    "Rinea",      "Ilumeith",   "Vamelyara",
    "Elalirays",  "Ualia",      "Seleah",     "Yenea",      "Ialeloa",    "Ririlyis",   "Enilyara",
    "Shameara",   "Sylawyn",    "Lymewyn",    "Iasisiys",   "Varara",     "Eamewyn",    "Uatheine",
    "Aevemeys",   "Zasavera",   "Elana",      "Lymea",      "Daelle",     "Ilusiah",    "Neleine",
    "Lyraloith",  "Elawyn",     "Oriah",      "Isalylia",   "Masawyn",    "Rilitheith", "Arathilia",
    "Selia",      "Ialythira",  "Darathilia", "Namewyn",    "Arasilia",   "Nethena",    "Eanais",
    "Earithera",  "Faloith",    "Uameys",     "Liarielle",  "Araith",     "Sesawyn",    "Elasays",
    "Vavemelia",  "Taeth",      "Lyrileara",  "Inena",      "Neine",      "Matheis",    "Ilulisana",
    "Maith",      "Misinara",   "Thiara",     "Tanara",     "Eawyn",      "Aemeine",    "Lialaeth",
    "Lianera",    "Elaliveith", "Caniara",    "Neniraelle", "Ileith",     "Maneith",    "Uariah",
    "Eaveine",    "Lyvelewyn",  "Alilytheah", "Ilileys",    "Mithiwyn",   "Lyine",      "Mirieth",
    "Talia",      "Orisays",    "Faine",      "Rilays",     "Ayveis",     "Aemeleine",  "Tawyn",
    "Naelle",     "Orileys",    "Ilurara",    "Lyraith",    "Iathira",    "Selalona",   "Iarinilia",
    "Elethilia",  "Symeara",    "Sysaith",    "Faleine",    "Oriralieth", "Zaleine",    "Maveine",
    "Vatheith",   "Ealois",     "Aenaneine",  "Emenais",    "Lysivera",   "Seniloeth",  "Lialia",
    "Nathiniah",  "Orinatheys", "Yerana",     "Shalyara",   "Alisiah",    "Thithira",   "Irirara",
    "Valyith",    "Rieth",      "Orilaliara", "Lylia",      "Taneith",    "Thililylia", "Daloeth",
    "Caveine",    "Vaith",      "Shanays",    "Alilais",    "Thirais",    "Orilera",    "Ethia",
    "Ilueth",     "Esaith",     "Nenia",      "Alimeniara", "Ilunana",    "Aelarira",   "Minaelle",
    "Caelle",     "Syranawyn",  "Aymeine",    "Aralieth",   "Calyine",    "Lythewyn",   "Aymelia",
    "Zaveine",    "Ilurielle",  "Iasilaine",  "Nesimea",    "Aranarana",  "Ealilaeth",  "Uanara",
    "Ilusaelle",  "Isina",      "Malyelle",   "Mamevera",   "Nelona",     "Lialynara",  "Taith",
    "Nenera",     "Iluloelle",  "Zamesaeth",  "Uatheah",    "Mileah",     "Aewyn",      "Arais",
    "Senelalia",  "Aysia",      "Dalira",     "Uarays",     "Tathena",    "Elaralya",   "Misiah",
    "Yethewyn",   "Ialiwyn",    "Iluis",      "Uanawyn",    "Mitheys",    "Ialoah",     "Orinalia",
    "Iamelia",    "Minais",     "Caeth",      "Selaeth",    "Shalia",     "Lianelara",  "Riloine",
    "Casara",     "Yelois",     "Rilalia",    "Syvelilia",  "Orilyeth",   "Aynaine",    "Elais",
    "Elaelle",    "Aeveys",     "Syrays",     "Lytheara",   "Yerarilia",  "Zalemeith",  "Malalia",
    "Naneith",    "Ealotheah",  "Alielle",    "Shalelyine", "Neveara",    "Araeth",     "Malalyra",
    "Shaleniara", "Yelarira",   "Earira",     "Iasais",     "Marielle",   "Liarawyn",   "Iluriara",
    "Ayrana",     "Thileis",    "Mameys",     "Nesia",      "Mielle",     "Zarielle",   "Lyrais",
    "Irays",      "Miloeth",    "Talothiwyn", "Zaloria",    "Itheah",     "Nathinia",   "Shalaelle",
    "Iarilia",    "Ayrithilia", "Isaelle",    "Yenara",     "Yelylya",    "Thisieth",   "Orisaeth",
    "Eavenana",   "Orimenais",  "Canira",     "Nalarais",   "Mithiah",    "Aenatheis",  "Oriloys",
    "Aelylia",    "Elalya",     "Cathilois",  "Zaleis",     "Vaveara",    "Marieth",    "Ialalia",
    "Yelewyn",    "Cathesira",  "Mirilowyn",  "Zalieth",    "Elalea",     "Imeah",      "Orineara",
    "Liariwyn",   "Riliara",    "Zalylaeth",  "Milolia",    "Tarinays",   "Arariara",   "Dathelia",
    "Liavea",     "Rithenelia", "Isara",      "Enara",      "Lysiniara",  "Eraelle",    "Naneys",
    "Yelylais",   "Araliah",    "Nathira",    "Yenaeth",    "Rilosaelle", "Cawyn",      "Maeth",
    "Rimeys",     "Liatheith",  "Danira",     "Araraelle",  "Dalyith",    "Aynethiwyn", "Iluritheis",
    "Navemera",   "Uanemena",   "Dalara",     "Neriliwyn",  "Sharinilia", "Miriara",    "Minina",
    "Esara",      "Dariria",    "Lyriwyn",    "Nelia",      "Ayrineis",   "Eariah",     "Uasana",
    "Uasara",     "Daveith",    "Sesisilia",  "Nariah",     "Elyah",      "Maralia",    "Nariwyn",
    "Elalyara",   "Favenays",   "Lyveleys",   "Uavera",     "Iluleah",    "Erilyah",    "Syneah",
    "Nelosaelle", "Syriys",     "Sharalolia", "Ayrielle",   "Iriraeth",   "Talariara",  "Ilulia",
    "Falaeth",    "Eaveah",     "Aravea",     "Syriara",    "Mileys",     "Lyraloara",  "Ealowyn",
    "Syelle",     "Zanewyn",    "Manewyn",    "Caneith",    "Nelyleis",   "Cameine",    "Ualyith",
    "Alilois",    "Ealalia",    "Aysilois",   "Nasaleara",  "Elalylara",  "Ianinilia",  "Sharaith",
    "Aliys",      "Cariara",    "Ayria",      "Aynineis",   "Lylaith",    "Yenera",     "Sethithina",
    "Lyleys",     "Aratheine",  "Earielle",   "Tarinea",    "Lianina",    "Ayriys",     "Ayleara",
    "Nanieth",    "Iluloveah",  "Aralalyara", "Zaeth",      "Uathiys",    "Alinisaine", "Nanelona",
    "Ualenaelle", "Mavelia",    "Aliniveith", "Aranera",    "Sysiah",     "Aenera",     "Lyrathena",
    "Alinielle",  "Ianameys",   "Sysaralia",  "Thiveys",    "Ianesiys",   "Shaelle",    "Aerana",
    "Arathieth",  "Ealelylia",  "Thitheis",   "Orilothina", "Zasilaelle", "Variwyn",    "Miriwyn",
    "Aralia",     "Eneine",     "Aeriah",     "Araralira",  "Nelomewyn",  "Daith",      "Uariara",
    "Orinielle",  "Orieth",
};
// 76 rows of seven and two more make 534. The entries start with a capital and are used as they
// stand, since no code here or in the name generator changes the case. A new entry has to be
// written the way it should appear on screen.
static_assert(std::size(kFantasyNamesEData) == 534);

// Invented given names (type 6).
constexpr std::string_view kFantasyNamesFData[] = {
    "Adorellan",  "Abarat",     "Adamar",     "Adresin",    "Camimil",    "Elavakaros", "Aelas",
    "Vamamathas", "Udorion",    "Farorothan", "Kadridil",   "Varanar",    "Rodomil",    "Peric",
    "Themar",     "Dralonar",   "Therarorik", "Emathor",    "Fararodor",  "Bramidoros", "Falarik",
    "Kaverorik",  "Roriremar",  "Thelis",     "Nadrimir",   "Kydriros",   "Braremir",   "Zasonar",
    "Daros",      "Ikamir",     "Erethethan", "Rolis",      "Oralanor",   "Varan",      "Arakaron",
    "Dradoraron", "Anelas",     "Omiran",     "Pemidriric", "Tarivenor",  "Orevathas",  "Vadriric",
    "Elanelalan", "Kymasin",    "Uveros",     "Thalilis",   "Draganor",   "Bramiros",   "Varasorat",
    "Lalosin",    "Romimir",    "Uvalas",     "Yasonesin",  "Avaros",     "Davasin",    "Draranor",
    "Elarimar",   "Elarakamir", "Halavan",    "Molinenar",  "Iravarion",  "Laliran",    "Thelorat",
    "Aelarion",   "Canar",      "Aeregalis",  "Zamimir",    "Nakanar",    "Caveran",    "Thamalamir",
    "Kalolis",    "Carikalas",  "Sariraran",  "Maran",      "Narorik",    "Dathor",     "Yarilan",
    "Elomar",     "Molorion",   "Thesokaron", "Rovenor",    "Edrimithan", "Dradonor",   "Makaven",
    "Hasin",      "Dalis",      "Kasokarik",  "Pethenor",   "Bradan",     "Yavedan",    "Canevador",
    "Mosolimar",  "Thadririk",  "Roladorion", "Lamimir",    "Aerat",      "Mamar",      "Maron",
    "Gagamil",    "Dralomar",   "Aedridil",   "Savekathas", "Zathethas",  "Yarerik",    "Ralavan",
    "Carolan",    "Brathan",    "Nasoron",    "Egadan",     "Ranemaven",  "Falosothas", "Ulilolas",
    "Favan",      "Karerat",    "Rorithedor", "Tharevan",   "Narerik",    "Hathor",     "Agamar",
    "Imirorat",   "Zaron",      "Eminemir",   "Moros",      "Damalalis",  "Garalamil",  "Bravaric",
    "Hanethelan", "Aerion",     "Zasothevan", "Ulidan",     "Utheron",    "Tamil",      "Ravasin",
    "Itheron",    "Naros",      "Lalogaran",  "Valolodor",  "Thelalis",   "Caneven",    "Vaven",
    "Thedan",     "Marimir",    "Radrisin",   "Cathemil",   "Momidil",    "Aeridomir",  "Elalalas",
    "Ratherisin", "Taverik",    "Malimil",    "Zavan",      "Kykarat",    "Oririrat",   "Hamar",
    "Zarothor",   "Haroros",    "Aeric",      "Karimir",    "Morokalis",  "Galas",      "Carerik",
    "Perimil",    "Ovethas",    "Zasodil",    "Usomalas",   "Elasin",     "Havan",      "Kathan",
    "Aethor",     "Lalorothor", "Ramamadil",  "Havalalan",  "Kathevesin", "Valathas",   "Fathethan",
    "Sasothas",   "Udogavan",   "Thanemir",   "Mador",      "Cararic",    "Molithesin", "Tharodil",
    "Bramalan",   "Yakalis",    "Hareven",    "Areric",     "Arilan",     "Radomaron",  "Zathas",
    "Dramil",     "Fanelan",    "Zareran",    "Bralan",     "Zalidil",    "Sarilan",    "Elamilan",
    "Oradorik",   "Carimirik",  "Vadolirion", "Tadomir",    "Aevamil",    "Vaveven",    "Aenerik",
    "Ramaran",    "Galinerik",  "Aemidil",    "Karic",      "Vagamil",    "Daladan",    "Kamimil",
    "Vavarolan",  "Caredor",    "Roverat",    "Narodil",    "Rododan",    "Athemil",    "Gamar",
    "Theloric",   "Idrinar",    "Kavethan",   "Roran",      "Dramar",     "Ekamarat",   "Themithor",
    "Garon",      "Kavadrilan", "Rorodorik",  "Pemar",      "Okalis",     "Karathan",   "Ivathas",
    "Cavathor",   "Yaros",      "Zaran",      "Halilis",    "Kaven",      "Rathan",     "Movedan",
    "Cathas",     "Kyrik",      "Kalamamar",  "Fakarik",    "Mamilorik",  "Laven",      "Malas",
    "Yathelis",   "Zasothan",   "Nadrimar",   "Orolis",     "Kyraran",    "Zarothelan", "Yaliric",
    "Thamidil",   "Kyran",      "Nanor",      "Gaven",      "Tamalis",    "Kynor",      "Vagaron",
    "Kavenedan",  "Kythas",     "Motherion",  "Kyrathas",   "Aeven",      "Thelas",     "Nagarion",
    "Kyros",      "Dalaven",    "Kylodil",    "Narik",      "Gathereros", "Salolis",    "Taven",
    "Agaros",     "Rorat",      "Egaron",     "Kakanor",    "Galonar",    "Movedor",    "Thevan",
    "Talithas",   "Ulamir",     "Camisin",    "Bramisin",   "Adoros",     "Movavedor",  "Dravamanor",
    "Rorosothan", "Yadoros",    "Tanekaros",  "Theminor",   "Ukalan",     "Evadil",     "Kymir",
    "Bramadil",   "Caros",      "Caven",      "Tarithelis", "Yasin",      "Kylas",      "Laraven",
    "Aevelanor",  "Dasin",      "Oreven",     "Uliremir",   "Lalilas",    "Fagathan",   "Rovarilan",
    "Carat",      "Brarakador", "Vanethor",   "Ralathas",   "Nanethas",   "Cavethor",   "Favarik",
    "Draromar",   "Madrinor",   "Mavan",      "Taros",      "Elaganor",   "Zaramil",    "Faran",
    "Ranevan",    "Orotheven",  "Dalorerat",  "Namararic",  "Laric",      "Lavan",      "Kyveridan",
    "Pevalis",    "Tharon",     "Lavelanar",  "Farethan",   "Zaros",      "Ireric",     "Farat",
    "Zalan",      "Lavaric",    "Yalolirat",  "Momar",      "Yalathas",   "Yavamil",    "Elaliron",
    "Rorimir",    "Rolalisin",  "Bralaric",   "Raminevan",  "Lavarik",    "Mothan",     "Elarodoven",
    "Thalaven",   "Saroven",    "Sasin",      "Hagadan",    "Edorik",     "Cavevemil",  "Brasoremar",
    "Draran",     "Zaminar",    "Kyreron",    "Mosin",      "Yamiros",    "Rovethas",   "Lamisin",
    "Romathor",   "Raloros",    "Varidodan",  "Arion",      "Hadorethas", "Kyneranor",  "Mothor",
    "Usoron",     "Carolis",    "Kygalimar",  "Tagalis",    "Zagalan",    "Talavavan",  "Evemavan",
    "Thetheric",  "Cagalas",    "Moradil",    "Tharothas",  "Valolan",    "Aelathor",   "Salaran",
    "Cathan",     "Daven",      "Ralaroran",  "Thavethan",  "Varos",      "Daralis",    "Aedan",
    "Molararat",  "Ilokaran",   "Elamar",     "Harineric",  "Rolanar",    "Anerat",     "Darodil",
    "Ererik",     "Hadririk",   "Kyrion",     "Roririk",    "Eloven",     "Ladoran",    "Kamil",
    "Caliros",    "Lakathan",   "Rodrinor",   "Elarador",   "Umaric",     "Erolis",     "Gamirion",
    "Emilimir",   "Sanar",      "Dravalilan", "Garanar",    "Movelis",    "Zadolan",    "Agaran",
    "Rodomar",    "Rolaric",    "Kador",      "Gavan",      "Pethethor",  "Roravemir",  "Taromir",
    "Falamimir",  "Avasolis",   "Zavasothas", "Thavanemil", "Rosomir",    "Rarorion",   "Malololis",
    "Larion",     "Kydil",      "Yavalas",    "Kalis",      "Umarik",     "Haverethas", "Hanar",
    "Hakaros",    "Akathedan",  "Tharisin",   "Famadil",    "Thanor",     "Sathas",     "Vakasin",
    "Uladrinar",  "Zalas",      "Thelador",   "Saladan",    "Fadil",      "Lalithan",   "Calavan",
    "Havasin",    "Haven",      "Thethas",    "Kyraliron",  "Roros",      "Ralidor",    "Elanethan",
    "Themirinor", "Vathedor",   "Halas",      "Zaradan",    "Romil",      "Pedothemir", "Elamir",
    "Gagamasin",  "Saminor",    "Rathas",     "Kyroran",    "Malomamar",  "Lasonerik",  "Damirelan",
    "Ureros",     "Falan",      "Carothor",   "Nathelas",   "Kymil",      "Lanerik",    "Zakadil",
    "Kasolimar",  "Olamar",     "Odriliven",  "Elador",     "Dakarat",    "Talasin",    "Salodor",
    "Damamil",    "Iriron",     "Fagadririk", "Valonar",    "Latheriran", "Thenedan",   "Modriminar",
    "Zarirothor", "Madomar",    "Caroric",    "Tareros",    "Ererion",    "Narodolas",  "Ithan",
    "Cakaven",    "Bralaron",   "Zarithas",   "Brarodor",   "Orion",      "Rasovan",    "Hasothas",
    "Faneron",    "Elalador",   "Brathedor",  "Daron",      "Penerat",    "Lalaran",    "Yarimil",
    "Udriron",    "Ororan",     "Moreron",    "Emalas",     "Gadrithas",  "Pemimir",    "Imanar",
    "Kylanor",    "Rogalavan",  "Rasin",      "Thalanar",   "Aemilis",    "Larovadil",  "Takathas",
    "Dralavan",   "Amalothas",  "Camathor",   "Ralan",      "Peloric",    "Tathan",     "Thasothor",
    "Ilamilis",   "Savavadan",  "Molaron",    "Dadovavan",  "Sagathas",   "Roridorik",  "Sadomilis",
    "Tasomathas", "Yanerik",    "Dagamaven",  "Hamaven",    "Cavedan",    "Themir",     "Fathemir",
    "Tavalan",    "Savalas",    "Lasoric",    "Varilimir",  "Rorithas",   "Thalan",     "Pedan",
    "Lararador",
};
// Eighty rows of seven and a last single name make 561, so valid indices run from 0 to 560. This
// table is separate from the one before it and differs in length, so the same generator state can
// land on quite different positions for type 5 and type 6.
static_assert(std::size(kFantasyNamesFData) == 561);

// Invented family names, first part (types 5 and 6).
constexpr std::string_view kFamilyStartsData[] = {
    "Ad",  "Al",  "Ae",  "An",  "Ar", "Ba",  "Be",  "Bel", "Bra", "Ca",  "Cae", "Cel", "Da",  "Dae",
    "Del", "Dor", "Dra", "Ea",  "El", "Er",  "Fa",  "Fae", "Fel", "Fen", "Ga",  "Gal", "Gil", "Gwyn",
    "Ha",  "Hel", "Ia",  "Il",  "In", "Ir",  "Ka",  "Kae", "Kel", "Ky",  "La",  "Lae", "Lor", "Ly",
    "Ma",  "Mae", "Mel", "Mir", "Na", "Nae", "Nel", "Ny",  "Ol",  "Om",  "Or",  "Pa",  "Pel", "Pha",
    "Qua", "Ra",  "Rae", "Rel", "Ri", "Ro",  "Sa",  "Sae", "Sel", "Sha", "Shi", "Si",  "Syl", "Ta",
    "Tae", "Tal", "Tha", "Thi", "Ti", "Tyr", "Ul",  "Um",  "Un",  "Ur",  "Va",  "Vae", "Val", "Vel",
    "Vi",  "Wy",  "Xa",  "Xan", "Ya", "Yl",  "Za",  "Zae", "Zel", "Zy",  "Ael", "Ela", "Ila", "Mor",
};
// Seven rows of fourteen make 98. These parts carry the capital letter of the family name, and
// none is empty, so a family name starts with a capital whatever second part follows. The last
// four entries stand outside the alphabetical run, which does no harm, as nothing searches the
// table by order.
static_assert(std::size(kFamilyStartsData) == 98);

// Invented family names, second part, joined directly to the first.
constexpr std::string_view kFamilyEndsData[] = {
    "beros", "bella", "born", "brook", "dar",   "dell", "dor",  "dorin", "driel", "fall", "fir",  "fyr",
    "galad", "glen",  "gwyn", "hal",   "har",   "hel",  "holm", "horn",  "lan",   "lana", "lar",  "las",
    "leaf",  "lin",   "lith", "lor",   "loren", "lyn",  "mar",  "mere",  "mir",   "moon", "mor",  "nar",
    "nas",   "nel",   "nor",  "nyth",  "quin",  "ran",  "rath", "ren",   "rian",  "rion", "ris",  "ros",
    "ryn",   "sar",   "sel",  "shade", "sin",   "song", "star", "stra",  "sys",   "tal",  "tan",  "thas",
    "thel",  "thil",  "thor", "thyr",  "tor",   "tral", "tris", "vain",  "val",   "var",  "vel",  "vin",
    "vir",   "wen",   "wind", "wyn",   "zar",   "zeth", "zor",  "dal",   "dris",  "fen",  "gard", "kin",
    "lais",  "lyth",  "maer", "nith",  "rae",   "rel",  "ryth", "sai",   "tae",   "than", "tian", "veth",
    "wyr",   "ynd",   "zair", "amar",
};
// With 98 first parts there are 98 × 100 = 9800 pairs, but fewer different names, because some
// pairs spell the same: "El" + "amar" and "Ela" + "mar" both give "Elamar", and "Il" + "amar" and
// "Ila" + "mar" both give "Ilamar". Such names come up a little more often than the others.
static_assert(std::size(kFamilyEndsData) == 100);

// Type 7, the opening consonants; the empty ones open on the vowel.
constexpr std::string_view kSyllableStartsData[] = {
    "gh", "br", "c", "cr", "d", "dr", "f",  "fr", "g", "gr", "h", "j", "k", "kr", "l",
    "m",  "n",  "p", "pr", "r", "s",  "sh", "st", "t", "tr", "v", "z", "",  "",
};
// 27 consonant entries and two empty ones make 29, so a word opens on its vowel with chance 2/29,
// about 7 in 100. The empty entries are there for their weight: removing one would halve that
// chance, and adding more would raise it. They also matter to the redraw in drawInventedName(),
// which compares the middle with the start.
static_assert(std::size(kSyllableStartsData) == 29);

// Type 7, the first vowel: a few pairs, then the plain vowels over and over.
constexpr std::string_view kFirstVowelsData[] = {
    "a", "e", "ae", "ao", "ai", "au", "uo", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a",
    "e", "i", "o",  "u",  "a",  "e",  "i",  "o", "u", "a", "e", "i", "o", "u", "a", "e", "i",
};
// The repeats set the odds. Of the 35 entries "a" and "e" take 7 each, "i" takes 6, "o" and "u"
// take 5 each, and the five pairs one each. So "a" comes with chance 7/35 = 1/5 and some pair with
// 5/35 = 1/7. No entry is empty, which gives every word at least this vowel.
static_assert(std::size(kFirstVowelsData) == 35);

// Type 7, the consonants between the vowels; an empty one runs the vowels together.
constexpr std::string_view kMiddlesData[] = {
    "cr", "cz", "dr", "gr", "b",  "bl", "br", "c",  "ch", "ck", "d",  "dl", "f",  "ff", "fl", "g",  "gl",
    "gn", "h",  "j",  "k",  "kl", "kn", "kr", "l",  "ld", "lf", "lg", "lk", "ll", "lm", "ln", "lp", "lt",
    "lv", "m",  "mb", "mm", "mn", "mp", "n",  "nd", "ng", "nk", "nn", "nt", "p",  "pp", "pr", "ps", "r",
    "rb", "rc", "rd", "rg", "rk", "rl", "rm", "rn", "rr", "rs", "rt", "rv", "s",  "sk", "sl", "sp", "ss",
    "st", "t",  "th", "tr", "tt", "v",  "w",  "x",  "y",  "z",  "zh", "",   "",   "",
};
// 79 consonant entries and three empty ones make 82. An empty middle is a wanted outcome and not a
// gap in the table: drawInventedName() keeps it unless the start is empty as well, and then forces
// the second vowel. Dropping the three empty entries would end the words whose vowels run
// together.
static_assert(std::size(kMiddlesData) == 82);

// Type 7, the second vowel.
constexpr std::string_view kSecondVowelsData[] = {
    "a", "e", "i", "",  "a", "e",  "i",  "o",  "u",  "o",  "u",
    "a", "e", "i", "o", "u", "oi", "ie", "ai", "ei", "eo", "ui",
};
// Each of the five plain vowels stands here three times, the six pairs once, and one entry is
// empty: 15 + 6 + 1 = 22. The first entry is special, because drawInventedName() reads it by index
// as the vowel that follows an empty middle. It has to stay "a", or at least stay non-empty, when
// the table is rearranged.
static_assert(std::size(kSecondVowelsData) == 22);

// Type 7, the closing consonants.
constexpr std::string_view kEndingsData[] = {
    "ks", "l", "ls", "n", "d", "ds", "k", "ns", "ts", "x",
};
// All ten endings have letters, so an invented word closes on a consonant. It also means that an
// empty middle can never equal the ending; of the two comparisons in the redraw loop, only the one
// with the start can turn an empty middle away. An empty entry added here would change that.
static_assert(std::size(kEndingsData) == 10);
}  // namespace

// The spans let other units read the tables while the arrays stay private. A span over a constexpr
// array is itself a constant, so it is ready before any dynamic initialisation and may be used
// even from another unit's static initialiser. It carries the length along, so no caller has to
// repeat the 321 from above.
const std::span<const std::string_view> kFirstNamesA{kFirstNamesAData};
// For types 1 to 4 the name generator puts the four spans in an array and takes element type - 1,
// so type 2 lands here. The order of that array makes the link between type and table; nothing in
// the span itself records which type it serves.
const std::span<const std::string_view> kFirstNamesB{kFirstNamesBData};
// The length of a table decides how often each of its names is seen. For type 3 a given name such
// as "Aaron" is drawn with chance 1/280 and then returned alone with chance 7/9 × 1/2, which
// together makes 7/5040, or 1 in 720. The same name in a longer table would turn up less often.
const std::span<const std::string_view> kFirstNamesC{kFirstNamesCData};
// The last of the four tables chosen by type - 1, at element 3. With 320 given names and 828
// surnames there are 320 × 828 = 264,960 pairs for type 4, against 321 × 828 = 265,788 for type 1,
// so the types offer much the same variety.
const std::span<const std::string_view> kFirstNamesD{kFirstNamesDData};
// Shared by four types, so an edit here shows in all of them. The surname is drawn without regard
// to the given name: "Blake" is in both kinds of table, and "Blake Blake" is a possible result.
// Since a single word is returned in seven cases of nine, a surname stands alone with chance 7/9 ×
// 1/2 = 7/18.
const std::span<const std::string_view> kSurnames{kSurnamesData};
// Type 5 draws from here and type 6 from the next span; the family name is made in the same way
// for both. Counted by parts, type 5 has 534 × 98 × 100 = 5,233,200 combinations, far more than
// the types that use real surnames.
const std::span<const std::string_view> kFantasyNamesE{kFantasyNamesEData};
// Counted by parts, type 6 has 561 × 98 × 100 = 5,497,800 combinations. The name generator copies
// the drawn entry into a string before it adds the rest, so the table is never written to, and the
// constant element type of the span would not allow it either.
const std::span<const std::string_view> kFantasyNamesF{kFantasyNamesFData};
// The generator draws the start and the end of a family name in two separate statements after the
// given name, which fixes the order of the three draws. Changing that order would give other names
// from the same seed, although the tables stayed the same.
const std::span<const std::string_view> kFamilyStarts{kFamilyStartsData};
// The end is joined to the start with no space, so the whole family name counts as one word.
// "Lyria Aelbrook" can thus be cut down to "Lyria" or to "Aelbrook", but not to "brook". The
// entries are in lower case because they stand inside a word.
const std::span<const std::string_view> kFamilyEnds{kFamilyEndsData};
// This span and the four after it feed drawInventedName(). Their entries have at most two letters,
// which bounds the length of a word: from four letters, as in "abal" with an empty start, to ten,
// as in "ghaecroiks". An entry of three letters would raise the upper bound.
const std::span<const std::string_view> kSyllableStarts{kSyllableStartsData};
// Drawn once for each word and never replaced, unlike the middle and the second vowel. The weights
// in the table are therefore exactly the odds in the finished words, and changing the number of
// repeats is all it takes to shift them.
const std::span<const std::string_view> kFirstVowels{kFirstVowelsData};
// The odds of a finished word differ slightly from those in the table, because some middles are
// turned away. With start "gh" and ending "ks", neither of which is a middle, all 82 entries pass
// and an empty one has chance 3/82. With start "k" and ending "l" two entries fall out and the
// chance is 3/80.
const std::span<const std::string_view> kMiddles{kMiddlesData};
// The empty entry does not reach a finished word, as both branches in drawInventedName() replace
// it. After a middle with letters the choice is in effect among the other 21 entries: a plain
// vowel such as "o" has chance 3/21 = 1/7, and the six pairs together 6/21 = 2/7.
const std::span<const std::string_view> kSecondVowels{kSecondVowelsData};
// Each ending has chance 1/10 and is kept once drawn. When ending and middle are the same, the
// middle is replaced and the ending stays, so the redraws do not disturb these odds.
const std::span<const std::string_view> kEndings{kEndingsData};

// Returns a view of the entry and copies no text. The tables and their literals live as long as
// the program, so for the spans above the view stays valid; callers that join it to other text
// make their own string. The list must not be empty, as there would be no valid index to draw.
// Repeated entries count separately, which is how the tables set their weights.
std::string_view pick(List list, Random& random) {
    // The upper bound of range() is exclusive, so a list of 10 gives an index from 0 to 9 and the
    // size is passed without subtracting one. The size is converted to int to match the lower
    // bound, and the largest table here, with 828 entries, is far inside that range. The subscript
    // makes no check of its own.
    return list[static_cast<size_t>(random.range(0, static_cast<int>(list.size())))];
}

// Joins the parts in spoken order with nothing between them: "br", "ae", "nd", "o", "ks" gives
// "braendoks". The case is left alone and the tables for this type are in lower case, so the word
// is too. It draws nothing, so calling it again on the same parts gives the same word.
std::string InventedName::word() const {
    std::string w;
    // An empty part adds nothing, so no test is needed for a missing start or middle: "", "a",
    // "b", "a", "l" gives "abal". The order in the braces is the order in the word, whatever order
    // the parts were drawn in.
    for (std::string_view part : {start, firstVowel, middle, secondVowel, ending})
        w += part;
    return w;
}

// Draws all five parts first and then repairs the combination, in an order that matters: the
// middle is settled against start and ending, and only then is the second vowel settled against
// the middle. The number of draws varies with the repairs, so two words in a row from one
// generator do not begin at a fixed distance in its sequence.
InventedName drawInventedName(Random& random) {
    InventedName n;
    // One statement for each draw fixes the order in which the generator is used. Swapping two of
    // these lines would still give proper words, but a seed that named a player one way would name
    // the player differently. The start is never redrawn; when it clashes with the middle, the
    // middle gives way.
    n.start = pick(kSyllableStarts, random);
    n.firstVowel = pick(kFirstVowels, random);
    // Provisional: the ending is not known yet, so the test for a repeat has to wait until all
    // five parts are there. Of the 82 entries at most four are turned away, namely the three empty
    // ones when the start is empty and one more that equals the ending.
    n.middle = pick(kMiddles, random);
    // Also provisional. Whether this vowel may be empty, or is used at all, depends on the final
    // middle, which can still change below. The draw is made in every case, even when its result
    // is then overwritten, so the ending is always the fifth draw.
    n.secondVowel = pick(kSecondVowels, random);
    // Has to be drawn before the loop below, which compares the middle with it. Drawn later, an
    // ending could repeat the consonant in front of the last vowel, as in "dalal".
    n.ending = pick(kEndings, random);
    // Keeps the same consonant from coming twice in a row around a vowel: start "d", middle "l"
    // and ending "l" would give "dalal", so "l" is drawn again. Whole parts are compared, so "l"
    // before "ls" is allowed. An empty start rejects an empty middle too, which leaves the word at
    // least one inner consonant. At least 78 of the 82 entries pass, so the loop soon ends.
    while (n.middle == n.start || n.middle == n.ending)
        n.middle = pick(kMiddles, random);
    // Tested after the loop, when the middle is final. Before it, an empty middle could still be
    // swapped for a consonant, and the second vowel would have been forced to "a" for no reason.
    // An empty middle at this point also means that the start has letters.
    if (n.middle.empty()) {
        // With no consonant between them the two vowels meet, and the second is set to "a"
        // whatever was drawn: "k", "uo", "", "a", "ks" gives "kuoaks". This keeps a pair such as
        // "oi" from following another pair, so at most three vowels stand together. It relies on
        // "a" being the first entry of the table.
        n.secondVowel = kSecondVowels[0];
    } else {
        // After a middle with letters an empty vowel would push middle and ending together, as in
        // "nd" + "ks", so it is drawn again. One entry in 22 is empty, so this seldom runs and
        // hardly ever more than once. The loop needs the table to keep at least one entry with
        // letters.
        while (n.secondVowel.empty())
            n.secondVowel = pick(kSecondVowels, random);
    }
    // From here on the parts satisfy what word() leaves unchecked: both vowels and the ending have
    // letters, the middle differs from start and ending, and start and middle are not both empty.
    // A caller that changes a part afterwards has to keep these rules itself.
    return n;
}

}  // namespace ts::game::names
